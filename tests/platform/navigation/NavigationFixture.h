#pragma once

#include <chrono>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <thread>

#include "platform/navigation/NavMeshSurface.h"
#include "platform/objects/AsyncOperation.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "support/SceneFixture.h"

// A scene with a world root that carries the navigation surface and a 20 x 20 floor whose top is at
// y = 0, plus helpers that lay out boxes and rebuild the mesh.
class NavigationFixture : public SceneFixture {
  protected:
    // Frames of a test run in microseconds, so waits for the worker pace them like real frames. A
    // rebuild of a small world takes a few milliseconds: one that needs this many frames has hung.
    static constexpr int kRebuildFrameLimit = 5000;
    static constexpr std::chrono::milliseconds kFramePacing{1};

    using Layout = std::function<void(Scene&, GameObject& world)>;

    // Builds the world; `layout` adds walls and agents below or beside it.
    void BuildWorld(const Layout& layout = {}) {
        Build([this, layout](Scene& s) {
            world = s.CreateObject("world");
            surface = world->AddComponent<NavMeshSurface>();
            AddBox(s, world, "floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
            if (layout)
                layout(s, *world);
        });
        RunFrames(1);
    }

    static GameObject* AddBox(Scene& s, GameObject* parent, std::string name, const glm::vec3& center,
                              const glm::vec3& size) {
        GameObject* box = s.CreateObject(std::move(name), parent);
        box->transform.SetPosition(center);
        box->AddComponent<BoxCollider>()->SetSize(size);
        return box;
    }

    // Runs paced frames until `operation` is done; false if it is not done within the frame limit.
    bool RunUntilDone(const AsyncOperation& operation) {
        for (int frame = 0; frame < kRebuildFrameLimit && !operation.isDone(); ++frame)
            RunPacedFrame();
        return operation.isDone();
    }

    void RunPacedFrame() {
        std::this_thread::sleep_for(kFramePacing);
        RunFrames(1);
    }

    bool Rebuild() { return RunUntilDone(*surface->UpdateNavMesh()); }

    GameObject* world = nullptr;
    NavMeshSurface* surface = nullptr;
};

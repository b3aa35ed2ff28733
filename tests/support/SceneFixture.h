#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/objects/Scene.h"
#include "platform/time/Time.h"

// A fixture that owns a scene and runs fixed 1/60 s frames, as the headless runner does.
class SceneFixture : public ::testing::Test {
  protected:
    static constexpr double kStep = 1.0 / 60.0;

    void SetUp() override { Time::Reset(); }
    void TearDown() override { scene.reset(); }

    // Builds the scene with `builder`: every object made in it wakes together, as at a scene load.
    void Build(Scene::Builder builder) { scene = std::make_unique<Scene>(std::move(builder)); }

    void RunFrames(int count, double step = kStep) {
        for (int i = 0; i < count; ++i) {
            Time::Advance(step);
            scene->RunFrame();
            scene->EndFrame();
        }
    }

    std::unique_ptr<Scene> scene;
};

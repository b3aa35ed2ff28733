#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "platform/objects/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/SceneFixture.h"

// A scene for physics tests: objects are made at run time, so each collider enters the world at once,
// and `Step` advances the scene's physics world by whole 1/60 s steps.
class PhysicsTestScene : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Build({});
    }

    PhysicsWorld& world() { return scene->service<PhysicsWorld>(); }

    void Step(int count = 1) {
        for (int i = 0; i < count; ++i)
            world().Simulate(static_cast<float>(kStep));
    }

    GameObject* Object(const std::string& name, const glm::vec3& position, int32_t layer = 0,
                       GameObject* parent = nullptr) {
        GameObject* object = scene->CreateObject(name, parent);
        object->tag = name;
        object->SetLayer(layer);
        object->transform.SetPosition(position);
        return object;
    }

    BoxCollider* Box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                     int32_t layer = 0) {
        auto* box = Object(name, position, layer)->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }

    BoxCollider* TriggerBox(const std::string& name, const glm::vec3& position, const glm::vec3& size) {
        BoxCollider* box = Box(name, position, size);
        box->SetIsTrigger(true);
        return box;
    }

    SphereCollider* Ball(const std::string& name, const glm::vec3& position, float radius,
                         int32_t layer = 0) {
        auto* ball = Object(name, position, layer)->AddComponent<SphereCollider>();
        ball->SetRadius(radius);
        return ball;
    }

    // A sphere with a rigid body; kinematic ones and those without gravity stay where code puts them.
    Rigidbody* BallBody(const std::string& name, const glm::vec3& position, float radius, bool kinematic,
                        bool gravity = true) {
        SphereCollider* ball = Ball(name, position, radius);
        auto* body = ball->gameObject->AddComponent<Rigidbody>();
        body->isKinematic = kinematic;
        body->useGravity = gravity;
        return body;
    }

    // The floor: a 20 x 1 x 20 box whose top is at y = 0.
    BoxCollider* Floor(int32_t layer = 0) { return Box("Floor", {0, -0.5f, 0}, {20, 1, 20}, layer); }
};

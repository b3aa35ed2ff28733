#pragma once

#include <glm/vec3.hpp>

#include "platform/physics/Collider.h"

// A capsule along a local axis (direction 0: x, 1: y, 2: z); height includes both caps.
class CapsuleCollider : public Collider {
  public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    Shape shape() const override {
        return {.kind = Shape::Kind::Capsule,
                .center = center,
                .radius = radius,
                .height = height,
                .direction = direction};
    }
};

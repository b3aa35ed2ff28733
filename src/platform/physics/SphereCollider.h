#pragma once

#include <glm/vec3.hpp>

#include "platform/physics/Collider.h"

class SphereCollider : public Collider {
  public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;

    Shape shape() const override { return {.kind = Shape::Kind::Sphere, .center = center, .radius = radius}; }
};

#pragma once

#include <glm/vec3.hpp>

#include "platform/physics/Collider.h"

class BoxCollider : public Collider {
  public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    Shape shape() const override { return {.kind = Shape::Kind::Box, .center = center, .size = size}; }
};

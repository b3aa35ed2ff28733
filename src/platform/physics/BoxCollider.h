/*
 * A box shape for collisions, whose setters go through Configure so that a registered collider
 * reports a changed center or size to the physics world.
 */
#pragma once

#include <glm/vec3.hpp>

#include "platform/physics/Collider.h"

class BoxCollider : public Collider {
  public:
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center) { Configure(center_, center); }
    // Full edge lengths.
    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& size) { Configure(size_, size); }

    Shape shape() const override { return {.kind = Shape::Kind::Box, .center = center_, .size = size_}; }

  private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

/*
 * A capsule shape for collisions, whose setters go through Configure so that the physics world is
 * told just of values that differ.
 */
#pragma once

#include <glm/vec3.hpp>

#include "platform/physics/Collider.h"

// A capsule along a local axis (direction 0: x, 1: y, 2: z); height includes both caps.
class CapsuleCollider : public Collider {
  public:
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center) { Configure(center_, center); }
    float radius() const { return radius_; }
    void SetRadius(float radius) { Configure(radius_, radius); }
    float height() const { return height_; }
    void SetHeight(float height) { Configure(height_, height); }
    int direction() const { return direction_; }
    void SetDirection(int direction) { Configure(direction_, direction); }

    Shape shape() const override {
        return {.kind = Shape::Kind::Capsule,
                .center = center_,
                .radius = radius_,
                .height = height_,
                .direction = direction_};
    }

  private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    // The height counts both caps, so the defaults leave a straight middle part of 2 - 2 * 0.5 = 1
    // unit.
    float height_ = 2.0f;
    int direction_ = 1;
};

/*
 * Both setters hand the stored field and the new value to Configure instead of assigning directly,
 * and shape() builds a fresh description from the current fields on each call.
 */
#pragma once

#include <glm/vec3.hpp>

#include "platform/physics/Collider.h"

class SphereCollider : public Collider {
  public:
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center) { Configure(center_, center); }
    float radius() const { return radius_; }
    void SetRadius(float radius) { Configure(radius_, radius); }

    Shape shape() const override {
        return {.kind = Shape::Kind::Sphere, .center = center_, .radius = radius_};
    }

  private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
};

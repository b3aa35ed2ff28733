#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/render/BoundingSphere.h"

// The part of the world a camera shows, as six planes facing inwards (left, right, bottom, top, near,
// far). The default one holds everything, so that a list collected without a camera culls nothing.
class ViewFrustum {
  public:
    ViewFrustum();
    // The planes of a projection * view matrix (clip space -w <= x, y, z <= w).
    static ViewFrustum Of(const glm::mat4& viewProjection);

    // False only when the sphere lies wholly outside one of the planes.
    bool Overlaps(const BoundingSphere& sphere) const;

  private:
    std::array<glm::vec4, 6> planes_;
};

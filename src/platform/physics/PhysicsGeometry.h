#pragma once

#include <cmath>
#include <glm/vec3.hpp>

// Exact ray and moving-sphere tests against the primitive collider shapes, each in the shape's own frame:
// centred at the origin, a capsule lying along y. The queries use these instead of Bullet's iterative
// convex casts: they are several times faster, and they treat a cast that starts inside a shape the same
// way for every shape.
class PhysicsGeometry {
  public:
    struct Primitive {
        enum class Kind { Box, Sphere, Capsule };
        Kind kind = Kind::Box;
        glm::vec3 halfExtents{0.5f};  // box
        float radius = 0.5f;          // sphere, capsule
        float halfHeight = 0.0f;      // capsule: half the distance between the centres of its caps
    };

    // A sphere of `radius` (0: a ray) sent from `origin` along the unit vector `direction`.
    struct Sweep {
        glm::vec3 origin{0.0f};
        glm::vec3 direction{0.0f, 0.0f, 1.0f};
        float maxDistance = 0.0f;
        float radius = 0.0f;
    };

    enum class Contact { Miss, Hit, StartsInside };
    struct CastResult {
        Contact contact = Contact::Miss;
        float distance = 0.0f;
        glm::vec3 normal{0.0f};  // the shape's outward normal where the sweep first touches it
    };

    // StartsInside when the sweep's sphere overlaps the shape at the origin (for a ray: the origin lies
    // strictly inside); otherwise the first touch within maxDistance, if any.
    static CastResult Cast(const Primitive& shape, const Sweep& sweep);
    static bool IsFinite(const glm::vec3& v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    }

    // Distance from `point` to the shape's surface, negative inside.
    static float SignedDistance(const Primitive& shape, const glm::vec3& point);
    // The point of the shape nearest to `point`: `point` itself when it lies inside.
    static glm::vec3 ClosestPoint(const Primitive& shape, const glm::vec3& point);

    // The nearest points of the segment from `start` to `end` and of a box centred at the origin, and
    // their distance: 0 when the segment touches or crosses the box (the points are then one point of it).
    struct SegmentBoxGap {
        glm::vec3 onSegment{0.0f};
        glm::vec3 onBox{0.0f};
        float distance = 0.0f;
    };
    static SegmentBoxGap ClosestSegmentBox(const glm::vec3& halfExtents, const glm::vec3& start,
                                           const glm::vec3& end);
};

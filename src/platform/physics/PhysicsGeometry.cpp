/*
 * Solves casts, signed distances and nearest points for boxes, spheres and capsules in closed
 * form. A cast first takes the signed distance to detect a start inside, then treats the moving
 * sphere as a ray against the shape grown by the sphere's radius. A box grows into a rounded box,
 * whose faces come from a slab test and whose edges reuse the capsule test; a capsule is built
 * from spheres and a cylinder side. Nothing is kept between calls, and directions must be unit
 * vectors for distances to be true lengths.
 */
#include "platform/physics/PhysicsGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <optional>

namespace {

// Where a ray from `origin` along unit `direction` first enters a convex piece.
struct Entry {
    float distance;
    glm::vec3 normal;
};

// The box test compares a direction component with this, the cylinder test a squared length, so
// there it stands for a sine of 1e-6.
constexpr float kParallel = 1e-12f;

std::optional<Entry> Nearer(const std::optional<Entry>& a, const std::optional<Entry>& b) {
    if (!a)
        return b;
    if (!b)
        return a;
    return b->distance < a->distance ? b : a;
}

// Solves |offset + t * direction| = radius, which for a unit direction is t * t + 2 * along * t +
// outside = 0. Heading for the centre from 5 away with radius 2, along is -5, outside 21 and the
// discriminant 4, so the entry lies at 5 - 2 = 3.
std::optional<Entry> RayIntoSphere(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                   const glm::vec3& center, float radius) {
    const glm::vec3 offset = origin - center;
    const float along = glm::dot(offset, direction);
    const float outside = glm::dot(offset, offset) - radius * radius;
    // Outside and moving away, both roots are negative; without this exit the clamp to 0 below
    // would report a touch at the origin.
    if (outside > 0.0f && along > 0.0f)
        return std::nullopt;
    const float discriminant = along * along - outside;
    if (discriminant < 0.0f)
        return std::nullopt;
    // The smaller root is the entry. It is negative when the origin already lies inside, and then
    // counts as 0.
    const float distance = std::max(-along - std::sqrt(discriminant), 0.0f);
    if (distance > maxDistance)
        return std::nullopt;
    const glm::vec3 fromCenter = offset + direction * distance;
    const float length = glm::length(fromCenter);
    return Entry{distance, length > 0.0f ? fromCenter / length : -direction};
}

// The side of a finite cylinder around the segment a-b; the ends are left to the caps of a capsule.
std::optional<Entry> RayIntoCylinderSide(const glm::vec3& origin, const glm::vec3& direction,
                                         float maxDistance, const glm::vec3& a, const glm::vec3& b,
                                         float radius) {
    const glm::vec3 axis = b - a;
    const float length = glm::length(axis);
    if (length <= 0.0f)
        return std::nullopt;
    const glm::vec3 unitAxis = axis / length;
    const glm::vec3 offset = origin - a;
    const float offsetAlong = glm::dot(offset, unitAxis);
    const float directionAlong = glm::dot(direction, unitAxis);
    const glm::vec3 offsetAcross = offset - unitAxis * offsetAlong;
    const glm::vec3 directionAcross = direction - unitAxis * directionAlong;
    // The squared sine of the angle between ray and axis. Near 0 the ray runs along the side and
    // can only enter through an end, and the division below would blow up.
    const float quadratic = glm::dot(directionAcross, directionAcross);
    if (quadratic < kParallel)
        return std::nullopt;
    const float linear = glm::dot(offsetAcross, directionAcross);
    const float constant = glm::dot(offsetAcross, offsetAcross) - radius * radius;
    const float discriminant = linear * linear - quadratic * constant;
    if (discriminant < 0.0f)
        return std::nullopt;
    const float distance = (-linear - std::sqrt(discriminant)) / quadratic;
    if (distance < 0.0f || distance > maxDistance)
        return std::nullopt;
    const float along = offsetAlong + directionAlong * distance;
    // Beyond either end the endless cylinder is not part of the capsule; the end spheres answer
    // there.
    if (along < 0.0f || along > length)
        return std::nullopt;
    return Entry{distance, glm::normalize(offsetAcross + directionAcross * distance)};
}

// A capsule is the union of two spheres and a cylinder side, so the ray enters it at the nearest entry
// into any of the three.
std::optional<Entry> RayIntoCapsule(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                    const glm::vec3& a, const glm::vec3& b, float radius) {
    std::optional<Entry> entry = RayIntoSphere(origin, direction, maxDistance, a, radius);
    entry = Nearer(entry, RayIntoSphere(origin, direction, maxDistance, b, radius));
    return Nearer(entry, RayIntoCylinderSide(origin, direction, maxDistance, a, b, radius));
}

// Slab test against the box of half extents `half`; a ray starting inside finds nothing.
std::optional<Entry> RayIntoBox(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                const glm::vec3& half) {
    // Starting at minus infinity lets an origin inside the box end with a negative entry, which
    // the last check rejects.
    float enter = -std::numeric_limits<float>::infinity();
    float leave = maxDistance;
    glm::vec3 normal(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces never crosses them, so it either misses for good or
        // leaves the other axes to decide; dividing could give infinities or NaN.
        if (std::abs(direction[axis]) < kParallel) {
            if (std::abs(origin[axis]) > half[axis])
                return std::nullopt;
            continue;
        }
        const float inverse = 1.0f / direction[axis];
        float near = (-half[axis] - origin[axis]) * inverse;
        float far = (half[axis] - origin[axis]) * inverse;
        if (near > far)
            std::swap(near, far);
        // The ray is in the box once it has entered all three slabs, so the latest entry counts
        // and its face gives the normal. With half 1 and a ray from x = -3 towards +x, near is 2,
        // far is 4 and the normal is -x.
        if (near > enter) {
            enter = near;
            normal = glm::vec3(0.0f);
            normal[axis] = direction[axis] > 0.0f ? -1.0f : 1.0f;
        }
        leave = std::min(leave, far);
        if (enter > leave)
            return std::nullopt;
    }
    if (enter < 0.0f)
        return std::nullopt;
    return Entry{enter, normal};
}

// The box grown by `radius` with rounded edges and corners: the set a sphere's centre must reach to touch
// the box. Enter the grown square box first; where that entry lies beyond the box on two or three axes,
// the true surface there is an edge capsule (or one of the three capsules of a corner).
std::optional<Entry> RayIntoRoundedBox(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       const glm::vec3& half, float radius) {
    std::optional<Entry> entry = RayIntoBox(origin, direction, maxDistance, half + radius);
    if (!entry || radius <= 0.0f)
        return entry;
    const glm::vec3 point = origin + direction * entry->distance;
    int outsideCount = 0;
    int insideAxis = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // insideAxis is only used when exactly two axes are beyond, and then names the one left.
        // With half 1, radius 0.5 and a point (1.5, 1.2, 0) those two are x and y, so the edge
        // runs along z from (1, 1, 1) to (1, 1, -1).
        if (std::abs(point[axis]) > half[axis]) {
            ++outsideCount;
        } else {
            insideAxis = axis;
        }
    }
    // Over a flat face the grown plane is the true surface, so its distance and normal stand.
    if (outsideCount <= 1)
        return entry;
    const glm::vec3 corner = glm::vec3(point.x < 0.0f ? -half.x : half.x, point.y < 0.0f ? -half.y : half.y,
                                       point.z < 0.0f ? -half.z : half.z);
    if (outsideCount == 2) {
        glm::vec3 otherEnd = corner;
        otherEnd[insideAxis] = -corner[insideAxis];
        return RayIntoCapsule(origin, direction, maxDistance, corner, otherEnd, radius);
    }
    std::optional<Entry> nearest;
    for (int axis = 0; axis < 3; ++axis) {
        glm::vec3 otherEnd = corner;
        otherEnd[axis] = -corner[axis];
        nearest = Nearer(nearest, RayIntoCapsule(origin, direction, maxDistance, corner, otherEnd, radius));
    }
    return nearest;
}

glm::vec3 CapsuleAxisPoint(const PhysicsGeometry::Primitive& capsule, const glm::vec3& point) {
    return glm::vec3(0.0f, std::clamp(point.y, -capsule.halfHeight, capsule.halfHeight), 0.0f);
}

}  // namespace

PhysicsGeometry::CastResult PhysicsGeometry::Cast(const Primitive& shape, const Sweep& sweep) {
    // Strictly less, so a sphere that just touches the shape is not inside and goes on to the
    // cast.
    if (SignedDistance(shape, sweep.origin) < sweep.radius)
        return {.contact = Contact::StartsInside};
    std::optional<Entry> entry;
    switch (shape.kind) {
        case Primitive::Kind::Box:
            entry = RayIntoRoundedBox(sweep.origin, sweep.direction, sweep.maxDistance, shape.halfExtents,
                                      sweep.radius);
            break;
        case Primitive::Kind::Sphere:
            entry = RayIntoSphere(sweep.origin, sweep.direction, sweep.maxDistance, glm::vec3(0.0f),
                                  shape.radius + sweep.radius);
            break;
        case Primitive::Kind::Capsule:
            entry = RayIntoCapsule(sweep.origin, sweep.direction, sweep.maxDistance,
                                   glm::vec3(0.0f, -shape.halfHeight, 0.0f),
                                   glm::vec3(0.0f, shape.halfHeight, 0.0f), shape.radius + sweep.radius);
            break;
    }
    if (!entry)
        return {};
    return {.contact = Contact::Hit, .distance = entry->distance, .normal = entry->normal};
}

float PhysicsGeometry::SignedDistance(const Primitive& shape, const glm::vec3& point) {
    switch (shape.kind) {
        case Primitive::Kind::Box: {
            // Positive on the axes where the point lies past a face. One of the two terms below is
            // always 0: with half extents 1, (3, 0, 0) gives 2 + 0, and (0.5, 0, 0) gives 0 - 0.5,
            // the depth below the nearest face.
            const glm::vec3 beyond = glm::abs(point) - shape.halfExtents;
            const float outside = glm::length(glm::max(beyond, glm::vec3(0.0f)));
            const float inside = std::min(std::max(beyond.x, std::max(beyond.y, beyond.z)), 0.0f);
            return outside + inside;
        }
        case Primitive::Kind::Sphere:
            return glm::length(point) - shape.radius;
        case Primitive::Kind::Capsule:
            return glm::length(point - CapsuleAxisPoint(shape, point)) - shape.radius;
    }
    return 0.0f;
}

glm::vec3 PhysicsGeometry::ClosestPoint(const Primitive& shape, const glm::vec3& point) {
    if (shape.kind == Primitive::Kind::Box)
        return glm::clamp(point, -shape.halfExtents, shape.halfExtents);
    const glm::vec3 core =
        shape.kind == Primitive::Kind::Capsule ? CapsuleAxisPoint(shape, point) : glm::vec3(0.0f);
    const glm::vec3 offset = point - core;
    const float length = glm::length(offset);
    // For a radius of 0 or more, returning here also keeps a length of 0 away from the division.
    if (length <= shape.radius)
        return point;
    return core + offset * (shape.radius / length);
}

// The squared distance from a point of the segment to the box is convex along the segment and, between the
// places where the segment crosses the planes of the box's faces, a quadratic: the least of each piece's
// minima is the exact answer.
PhysicsGeometry::SegmentBoxGap PhysicsGeometry::ClosestSegmentBox(const glm::vec3& halfExtents,
                                                                  const glm::vec3& start,
                                                                  const glm::vec3& end) {
    const glm::vec3 along = end - start;
    // Room for both ends and two crossings on each of three axes.
    std::array<float, 8> breaks{0.0f, 1.0f};
    size_t breakCount = 2;
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0.0f)
            continue;
        for (const float plane : {-halfExtents[axis], halfExtents[axis]}) {
            const float t = (plane - start[axis]) / along[axis];
            if (t > 0.0f && t < 1.0f)
                breaks[breakCount++] = t;
        }
    }
    std::sort(breaks.begin(), breaks.begin() + static_cast<std::ptrdiff_t>(breakCount));
    SegmentBoxGap best{.distance = std::numeric_limits<float>::infinity()};
    for (size_t piece = 0; piece + 1 < breakCount; ++piece) {
        const float low = breaks[piece];
        const float high = breaks[piece + 1];
        // Within the piece each axis stays below, inside or above the box: only the outside axes count.
        const glm::vec3 middle = start + along * (0.5f * (low + high));
        const glm::vec3 bound = glm::clamp(middle, -halfExtents, halfExtents);
        float curvature = 0.0f;
        float slope = 0.0f;
        for (int axis = 0; axis < 3; ++axis) {
            if (middle[axis] == bound[axis])
                continue;
            // The squared distance is the sum of the squares of start + along * t - bound over the
            // outside axes, and its derivative is 0 at t = -slope / curvature.
            curvature += along[axis] * along[axis];
            slope += along[axis] * (start[axis] - bound[axis]);
        }
        // Zero curvature means the distance does not change over the piece, so its low end serves.
        // For half extents 1 and a segment from (-2, 3, 0) to (2, 3, 0), the first piece gives t =
        // 0.25 and distance 2; the later pieces only tie, and the strict comparison keeps the
        // first.
        const float t = curvature > 0.0f ? std::clamp(-slope / curvature, low, high) : low;
        const glm::vec3 onSegment = start + along * t;
        const glm::vec3 onBox = glm::clamp(onSegment, -halfExtents, halfExtents);
        const float distance = glm::length(onSegment - onBox);
        if (distance < best.distance)
            best = {.onSegment = onSegment, .onBox = onBox, .distance = distance};
    }
    return best;
}

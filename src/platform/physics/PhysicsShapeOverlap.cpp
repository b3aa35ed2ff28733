#include "platform/physics/PhysicsShapeOverlap.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <glm/common.hpp>
#include <optional>

#include "platform/physics/PhysicsBullet.h"

namespace {

// The core of a sphere (a point: no length) or of an upright capsule, in world space.
struct Segment {
    btVector3 start;
    btVector3 direction;  // unit
    btScalar length;
};

std::optional<Segment> SegmentCore(const btConvexShape& shape, const btTransform& pose) {
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE)
        return Segment{pose.getOrigin(), btVector3(0, 1, 0), 0};
    if (shape.getShapeType() != CAPSULE_SHAPE_PROXYTYPE)
        return std::nullopt;
    const auto& capsule = static_cast<const btCapsuleShape&>(shape);
    const btVector3 axis = pose.getBasis().getColumn(capsule.getUpAxis());
    const btScalar halfHeight = capsule.getHalfHeight();
    return Segment{pose.getOrigin() - axis * halfHeight, axis, halfHeight * 2};
}

// The core of a sphere, an upright capsule or a box as a primitive in the shape's own frame.
std::optional<PhysicsGeometry::Primitive> PrimitiveCore(const btConvexShape& shape) {
    using Kind = PhysicsGeometry::Primitive::Kind;
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            return PhysicsGeometry::Primitive{.kind = Kind::Sphere, .radius = 0};
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            if (capsule.getUpAxis() != 1)
                return std::nullopt;
            return PhysicsGeometry::Primitive{
                .kind = Kind::Capsule, .radius = 0, .halfHeight = capsule.getHalfHeight()};
        }
        case BOX_SHAPE_PROXYTYPE: {
            // A box thinner than its margin has no core on that axis.
            const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithoutMargin();
            return PhysicsGeometry::Primitive{.kind = Kind::Box,
                                              .halfExtents = glm::max(ToGlm(half), glm::vec3(0.0f))};
        }
        default:
            return std::nullopt;
    }
}

// Whether a sphere of `reach` swept along `segment` touches the core of `shape`.
std::optional<bool> SweepTouches(const Segment& segment, btScalar reach, const btConvexShape& shape,
                                 const btTransform& pose) {
    const std::optional<PhysicsGeometry::Primitive> core = PrimitiveCore(shape);
    if (!core)
        return std::nullopt;
    // v * basis is basis-transposed times v: world into the shape's frame.
    const PhysicsGeometry::Sweep sweep{.origin = ToGlm(pose.invXform(segment.start)),
                                       .direction = ToGlm(segment.direction * pose.getBasis()),
                                       .maxDistance = segment.length,
                                       .radius = reach};
    return PhysicsGeometry::Cast(*core, sweep).contact != PhysicsGeometry::Contact::Miss;
}

// GJK on the cores (without their margins) says whether they intersect or how far apart they are.
bool GjkOverlaps(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                 const btTransform& poseB, btScalar margins) {
    btGjkEpaSolver2::sResults gap;
    const btVector3 guess = poseB.getOrigin() - poseA.getOrigin();
    const bool apart = btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, guess, gap);
    return !apart || gap.distance <= margins;
}

}  // namespace

bool PhysicsShapeOverlap::Overlaps(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                                   const btTransform& poseB) {
    const btScalar margins = a.getMargin() + b.getMargin();
    std::optional<bool> touches;
    if (const std::optional<Segment> segment = SegmentCore(a, poseA))
        touches = SweepTouches(*segment, margins, b, poseB);
    if (!touches) {
        if (const std::optional<Segment> segment = SegmentCore(b, poseB))
            touches = SweepTouches(*segment, margins, a, poseA);
    }
    return touches ? *touches : GjkOverlaps(a, poseA, b, poseB, margins);
}

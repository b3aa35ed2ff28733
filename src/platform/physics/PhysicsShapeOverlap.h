#pragma once

// Private to the physics layer, like PhysicsBullet.h.

#include <btBulletCollisionCommon.h>

// Whether two convex shapes overlap, as Bullet shapes them: each is its core (a sphere's centre, a
// capsule's axis, a box shrunk by its margin) grown by its margin, so two overlap when their cores lie
// no further apart than the two margins together. A pair with a sphere or a capsule is a sphere swept
// along that core, tested exactly against the other core; any other pair (two boxes) goes to GJK.
class PhysicsShapeOverlap {
  public:
    static bool Overlaps(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                         const btTransform& poseB);
};

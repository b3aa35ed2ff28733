#include "platform/physics/PhysicsTriggerOverlap.h"

#include "platform/physics/PhysicsShapeOverlap.h"

namespace {

bool IsTrigger(const btCollisionObjectWrapper* wrapper) {
    return wrapper->getCollisionObject()->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE;
}

bool IsConvexOrConvexCompound(const btCollisionShape& shape) {
    if (!shape.isCompound())
        return shape.isConvex();
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    for (int child = 0; child < compound.getNumChildShapes(); ++child) {
        if (!compound.getChildShape(child)->isConvex())
            return false;
    }
    return true;
}

// Calls `visit(shape, worldPose, childIndex)` for each convex part of the wrapped object. A wrapper of one
// shape may itself stand for a part: a compound's child (Bullet's compound algorithm gives a body's parts
// to a mesh trigger one by one) or a mesh's triangle, whose index it carries.
template <class Visit>
void ForEachPart(const btCollisionObjectWrapper* wrapper, Visit&& visit) {
    const btCollisionShape& shape = *wrapper->getCollisionShape();
    const btTransform& pose = wrapper->getWorldTransform();
    if (!shape.isCompound()) {
        visit(static_cast<const btConvexShape&>(shape), pose, wrapper->m_index);
        return;
    }
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    for (int child = 0; child < compound.getNumChildShapes(); ++child) {
        visit(*static_cast<const btConvexShape*>(compound.getChildShape(child)),
              pose * compound.getChildTransform(child), child);
    }
}

}  // namespace

PhysicsTriggerOverlap::PhysicsTriggerOverlap(const btCollisionAlgorithmConstructionInfo& info,
                                             const btCollisionObjectWrapper* a,
                                             const btCollisionObjectWrapper* b,
                                             std::vector<PhysicsTriggerTouch>& touches)
    : btActivatingCollisionAlgorithm(info, a, b), touches_(touches) {}

bool PhysicsTriggerOverlap::Handles(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
    return (IsTrigger(a) || IsTrigger(b)) && IsConvexOrConvexCompound(*a->getCollisionShape()) &&
           IsConvexOrConvexCompound(*b->getCollisionShape());
}

void PhysicsTriggerOverlap::processCollision(const btCollisionObjectWrapper* a,
                                             const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                                             btManifoldResult*) {
    ForEachPart(a, [&](const btConvexShape& shapeA, const btTransform& poseA, int childA) {
        ForEachPart(b, [&](const btConvexShape& shapeB, const btTransform& poseB, int childB) {
            if (PhysicsShapeOverlap::Overlaps(shapeA, poseA, shapeB, poseB))
                touches_.push_back({a->getCollisionObject(), childA, b->getCollisionObject(), childB});
        });
    });
}

btScalar PhysicsTriggerOverlap::calculateTimeOfImpact(btCollisionObject*, btCollisionObject*,
                                                      const btDispatcherInfo&, btManifoldResult*) {
    return 1.0f;  // triggers never stop anything, so there is no impact to find
}

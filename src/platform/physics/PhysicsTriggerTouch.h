#pragma once

// Private to the physics layer, like PhysicsBullet.h.

class btCollisionObject;

// A trigger pair found overlapping by the overlap-only narrow phase in the current step: the two Bullet
// objects and, for each, the index of its compound child that overlaps (-1 for a shape of its own).
struct PhysicsTriggerTouch {
    const btCollisionObject* objectA = nullptr;
    int childA = -1;
    const btCollisionObject* objectB = nullptr;
    int childB = -1;
};

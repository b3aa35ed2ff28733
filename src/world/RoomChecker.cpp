/*
 * Casts a sphere down each frame, looks up the hierarchy from the collider it hits for a Room and,
 * when that room's number differs from the remembered one, stores it and passes its camera
 * settings on.
 */
#include "world/RoomChecker.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "player/FollowCamera.h"
#include "world/Room.h"

void RoomChecker::Update() {
    if (!isStoped)
        CheckFloor();
}

void RoomChecker::SetActiveChecker(bool value) {
    isStoped = value;
}

// Rooms are told apart by number; a floor outside every room keeps the last room.
void RoomChecker::CheckFloor() {
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    RaycastHit hit;
    // The cast starts above the position: with the default height 1 and distance 3, the sphere's
    // centre travels from 1 above it to 2 below.
    if (!Physics::SphereCast(transform().position() + up * castHeight, castSphereRadius, -up, hit, castDist,
                             layerMask))
        return;
    floorPoint = hit.point;
    Room* room = hit.collider ? hit.collider->gameObject->GetComponentInParent<Room>() : nullptr;
    if (!room || (currentRoom && currentRoom->roomNumber == room->roomNumber))
        return;
    currentRoom = room;
    if (FollowCamera::instance)
        FollowCamera::instance->SetFollowCameraSettings(room->followCameraSettings);
}

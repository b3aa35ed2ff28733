/*
 * Keeps the list of rooms whose tagged spawn areas the character is touching. Entering an area
 * adds its room and leaving removes it, while contacts that last are checked again at intervals.
 * That recheck restores a room that is still touched but missing from the list.
 */
#include "player/PlayerRoomSpawnChecker.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/time/Time.h"
#include "world/Room.h"
#include "world/RoomPlayerEnterSpawnArea.h"

void PlayerRoomSpawnChecker::Awake() {
    RegisterInstance();
}

void PlayerRoomSpawnChecker::Update() {
    checkerTimer += Time::deltaTime();
}

void PlayerRoomSpawnChecker::OnTriggerEnter(Collider& other) {
    AddRoom(other);
}

// Whichever staying contact comes first after the interval resets the timer, tagged or not.
void PlayerRoomSpawnChecker::OnTriggerStay(Collider& other) {
    if (checkerTimer <= kRecheckSeconds)
        return;
    checkerTimer = 0.0f;
    AddRoom(other);
}

void PlayerRoomSpawnChecker::OnTriggerExit(Collider& other) {
    Room* room = RoomOf(other);
    auto found = std::find(rooms.begin(), rooms.end(), room);
    // RoomOf gives null for unrelated colliders, and a room may already be gone from the list;
    // both cases change nothing.
    if (room && found != rooms.end())
        rooms.erase(found);
}

bool PlayerRoomSpawnChecker::HasRoomNumber(int32_t number) const {
    return std::any_of(rooms.begin(), rooms.end(),
                       [number](const Room* room) { return room->roomNumber == number; });
}

Room* PlayerRoomSpawnChecker::RoomOf(const Collider& other) {
    if (!other.gameObject->CompareTag(RoomPlayerEnterSpawnArea::kTag))
        return nullptr;
    auto* area = other.gameObject->GetComponentInParent<RoomPlayerEnterSpawnArea>();
    return area ? area->room : nullptr;
}

void PlayerRoomSpawnChecker::AddRoom(const Collider& other) {
    Room* room = RoomOf(other);
    // Duplicates are judged by room number, not by pointer, so repeated contacts add a room once
    // and a single erase removes it.
    if (room && !HasRoomNumber(room->roomNumber))
        rooms.push_back(room);
}

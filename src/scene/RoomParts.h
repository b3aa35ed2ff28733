#pragma once

#include <vector>

class GameObject;
class Room;
struct RoomContent;
struct WorldContent;

// A built prop: the object standing in the room (with a solid prop's collider) and its drawn shape.
struct PropParts {
    GameObject* object = nullptr;
    GameObject* model = nullptr;
};

// The parts of one built room, as WorldSceneBuilder makes them. Every builder of room content (the room
// logic, the loot spawners, and whatever else stands in rooms) takes this record instead of finding the
// room's objects again by name; adding such a builder is a function over the records.
struct RoomParts {
    const WorldContent* world = nullptr;
    int roomNumber = 0;  // from 1, in file order
    GameObject* root = nullptr;
    GameObject* staticObjects = nullptr;
    GameObject* dynamicObjects = nullptr;
    GameObject* floorColliders = nullptr;
    GameObject* borderColliders = nullptr;
    std::vector<PropParts> props;  // in the order of the room's content
    // Set by RoomSceneBuilder, which runs first of the room content builders.
    Room* room = nullptr;

    const RoomContent& content() const;
};

// The rooms of the played world, in room-number order; empty when no world is built.
using BuiltRooms = std::vector<RoomParts>;

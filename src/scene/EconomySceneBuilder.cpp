#include "scene/EconomySceneBuilder.h"

#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "scene/ChestSceneBuilder.h"
#include "scene/ContentPackage.h"
#include "scene/ExchangerSceneBuilder.h"
#include "scene/QuestSceneBuilder.h"
#include "scene/WorldSceneBuilder.h"
#include "world/Room.h"

namespace {

// The rooms of the world as built, in room-number order; empty for a world that is not being played.
std::vector<Room*> BuiltRooms(const Scene& scene, const WorldContent& world) {
    std::vector<Room*> rooms;
    for (size_t index = 0; index < world.rooms.size(); ++index) {
        GameObject* object =
            scene.Find(WorldSceneBuilder::RoomName(world.worldName, static_cast<int>(index) + 1));
        Room* room = object ? object->GetComponent<Room>() : nullptr;
        if (!room)
            return {};
        rooms.push_back(room);
    }
    return rooms;
}

}  // namespace

void EconomySceneBuilder::Build(Scene& scene, const ContentPackage& content) {
    for (const WorldContent& world : content.worlds) {
        const std::vector<Room*> rooms = BuiltRooms(scene, world);
        if (rooms.empty())
            continue;
        GameObject& worldObject = *rooms.front()->transform().parent()->parent()->gameObject;
        const QuestSceneBuilder::QuestsByKey quests = QuestSceneBuilder::Build(scene, worldObject, world);
        ChestSceneBuilder chests(scene, worldObject, world, content.game.loot, quests);
        for (size_t index = 0; index < rooms.size(); ++index) {
            const RoomContent& room = world.rooms[index];
            QuestSceneBuilder::CompleteOn(rooms[index]->onRoomSpawned, quests, room.completesQuest);
            chests.BuildRoomChests(*rooms[index], room);
            ExchangerSceneBuilder::BuildRoomExchangers(scene, *rooms[index], room, quests);
        }
    }
}

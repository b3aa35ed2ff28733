/*
 * Builds the quests of the played world first, then passes them to each room's completion hook,
 * chests and exchangers, which all refer to quests by key. The world and its object are taken from
 * the first room, so all rooms given must belong to one world.
 */
#include "scene/EconomySceneBuilder.h"

#include "platform/objects/GameObject.h"
#include "scene/ChestSceneBuilder.h"
#include "scene/ContentPackage.h"
#include "scene/ExchangerSceneBuilder.h"
#include "scene/QuestSceneBuilder.h"
#include "world/Room.h"

void EconomySceneBuilder::Build(Scene& scene, const ContentPackage& content, const BuiltRooms& rooms) {
    // Without rooms there is no world to read, and front() would be undefined.
    if (rooms.empty())
        return;
    const WorldContent& world = *rooms.front().world;
    // Rooms stand under the world's "Rooms" object.
    GameObject& worldObject = *rooms.front().root->transform.parent()->parent()->gameObject;
    const QuestSceneBuilder::QuestsByKey quests = QuestSceneBuilder::Build(scene, worldObject, world);
    ChestSceneBuilder chests(scene, worldObject, world, content.game.loot, quests);
    for (const RoomParts& room : rooms) {
        QuestSceneBuilder::CompleteOn(room.room->onRoomSpawned, quests, room.content().completesQuest);
        chests.BuildRoomChests(room);
        ExchangerSceneBuilder::BuildRoomExchangers(scene, room, quests);
    }
}

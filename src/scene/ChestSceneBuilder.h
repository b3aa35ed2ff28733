#pragma once

#include <string>

#include "scene/QuestSceneBuilder.h"
#include "scene/RoomParts.h"

class GameObject;
class Scene;
class WorldChests;
struct LootContent;
struct WorldContent;

// Makes a world's chests: "WorldChests" under the world's object carries the WorldChests (with the
// world's timer) and its time keeper, whose last-seen moment is saved under <worldName>_chestsLastSeen.
// Each chest is a child "Chest", rooms in order and each room's chests in file order, which fixes the
// chests' saved indices. A chest is a wooden box with a lid ("Body") and, in front of it, the action area
// where the player opens it ("ActionArea"): standing on it for kOpenSeconds opens the chest, which throws
// its lid open, scatters its drop table and goes kShowOpenSeconds later.
class ChestSceneBuilder {
  public:
    static constexpr const char* kWorldChestsObject = "WorldChests";
    static constexpr float kOpenSeconds = 0.8f;
    static constexpr float kShowOpenSeconds = 3.0f;
    // How far in front of the chest its action area lies.
    static constexpr float kAreaDistance = 1.7f;

    ChestSceneBuilder(Scene& scene, GameObject& world, const WorldContent& content, const LootContent& loot,
                      const QuestSceneBuilder::QuestsByKey& quests);

    void BuildRoomChests(const RoomParts& room);

    static std::string ClockKey(const std::string& worldName);

  private:
    Scene& scene_;
    const LootContent& loot_;
    const QuestSceneBuilder::QuestsByKey& quests_;
    WorldChests* worldChests_;
};

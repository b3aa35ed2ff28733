#pragma once

#include "scene/RoomParts.h"

class Scene;
struct ContentPackage;

// Makes the loot economy between fights in the world being played: its quests (QuestSceneBuilder), its
// chests (ChestSceneBuilder) and the exchangers of its rooms (ExchangerSceneBuilder). A room whose
// content names a quest in `completesQuest` completes it when the room is open (at start-up, or once it
// has dropped in). Runs after the worlds and the loot are built, over the played world's rooms.
class EconomySceneBuilder {
  public:
    static void Build(Scene& scene, const ContentPackage& content, const BuiltRooms& rooms);
};

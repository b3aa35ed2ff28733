#pragma once

#include <string>
#include <vector>

#include "platform/objects/WeakRef.h"
#include "scene/RoomParts.h"

class GameObject;
class Prefab;
class Room;
class Scene;
class SingleLootSpawner;
struct ContentPackage;
struct LootContent;
struct LootKindContent;

// Makes the loot side of the scene from content:
//   - a template (Prefab) per catalogue kind, set as its LootData::loot: a root with the Loot component,
//     a "Model" child drawing the kind's shape (mesh and material shared by every copy, so that the
//     renderer draws all copies of a kind in one batch) and spinning with the two Rotators, and a
//     "colliderObj" child with the pick-up trigger on the "Loot" layer;
//   - "LootDropController" and "GeneralLootDropController" with game.json's tuning, and "LootLoader";
//   - a SingleLootSpawner per loot spawner of the worlds, in "LootSpawners" under its room's
//     DynamicObjects, laid out whenever its room is spawned (open at start-up, or dropped in); a saved
//     spawner remembers under LaidKey that it has laid its object.
// Runs after the loot catalogue and the worlds are built, over the played world's rooms.
class LootSceneBuilder {
  public:
    static constexpr const char* kSpawnersObject = "LootSpawners";

    static void Build(Scene& scene, const ContentPackage& content, const BuiltRooms& rooms);
    // The template of one catalogue kind.
    static Prefab LootPrefab(const LootKindContent& kind);
    // Gives the player its loot pick-up, aimed at a collect point above its feet, paying into the bag
    // that ContentSceneBuilder makes first.
    static void AddPlayerLootCollector(GameObject& player);
    // The saved key of a saved spawner: <worldName>_Room_<n>_lootSpawner_<index>_laid, with the index of
    // the spawner in its room's list counting from 0.
    static std::string LaidKey(const std::string& worldName, int roomNumber, size_t spawnerIndex);

  private:
    static void FillLootTemplates(Scene& scene, const LootContent& loot);
    static void BuildControllers(Scene& scene, const LootContent& loot);
    static void BuildSpawners(Scene& scene, const RoomParts& room);
    static void LayWhenSpawned(Room& room, std::vector<WeakRef<SingleLootSpawner>> spawners);
};

#pragma once

class LootContainer;
class Scene;
struct ContentPackage;
struct LootContent;

// Makes the objects that content describes: the loot catalogue ("LootController"), the player's bag
// (kPlayerBagObject), whose saved keys start with game.json's loot.bagKey, the worlds and what stands in
// their rooms.
class ContentSceneBuilder {
  public:
    static constexpr const char* kPlayerBagObject = "PlayerLootContainer";

    static void Build(Scene& scene, const ContentPackage& content);
    // The bag Build made, or null in a scene without one.
    static LootContainer* PlayerBag(const Scene& scene);

  private:
    static void BuildLootController(Scene& scene, const LootContent& loot);
    static void BuildPlayerLootContainer(Scene& scene, const LootContent& loot);
};

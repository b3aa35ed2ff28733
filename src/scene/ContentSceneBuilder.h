#pragma once

class Scene;
struct ContentPackage;
struct LootContent;

// Makes the objects that content describes. For now: the loot catalogue ("LootController") and the
// player's bag ("PlayerLootContainer"), whose saved keys start with game.json's loot.bagKey.
class ContentSceneBuilder {
  public:
    static void Build(Scene& scene, const ContentPackage& content);

  private:
    static void BuildLootController(Scene& scene, const LootContent& loot);
    static void BuildPlayerLootContainer(Scene& scene, const LootContent& loot);
};

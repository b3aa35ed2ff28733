#pragma once

#include <memory>

#include "platform/objects/Scene.h"

class GameController;
class GameObject;
struct ContentPackage;

// Makes the game's scene: the controllers, the interface, what content describes (the loot catalogue,
// the bag and the worlds), the bag bars, the player, who starts at the played world's playerStart, and
// the level controllers that choose and set up that world.
class GameSceneBuilder {
  public:
    // Builds the scene of the embedded default content.
    static void Build(Scene& scene);
    static void BuildWith(Scene& scene, const ContentPackage& content);
    // A scene builder that plays `content` (the embedded default when empty) and keeps it for reloads.
    static Scene::Builder For(std::shared_ptr<const ContentPackage> content);

  private:
    // The interface canvas with the loading cover and the frame-rate label.
    static GameObject* BuildInterface(Scene& scene, GameController& game);
};

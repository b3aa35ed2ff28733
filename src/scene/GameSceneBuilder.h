#pragma once

class Scene;

// Makes the game's scene: controllers, the interface and the worlds.
class GameSceneBuilder {
  public:
    static void Build(Scene& scene);
};

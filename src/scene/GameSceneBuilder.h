#pragma once

#include <memory>

#include "platform/Scene.h"

struct ContentPackage;

// Makes the game's scene: controllers, the interface and the worlds.
class GameSceneBuilder {
  public:
    // Builds the scene of the embedded default content.
    static void Build(Scene& scene);
    static void BuildWith(Scene& scene, const ContentPackage& content);
    // A scene builder that plays `content` (the embedded default when empty) and keeps it for reloads.
    static Scene::Builder For(std::shared_ptr<const ContentPackage> content);
};

#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

class GameObject;
class Scene;
class WorldFinish;

// Makes the level part of the scene: the controllers that choose and set up the world and move on when
// it is finished, the world components on the worlds hierarchy, and each world's finish trigger.
class LevelSceneBuilder {
  public:
    static constexpr const char* kLevelObject = "LevelController";
    static constexpr const char* kFinishObject = "WorldFinish";

    // "LevelController" (with the tracking events) as a new root object, and on the character its finish
    // sequences and the agents that set off action areas and trigger zones.
    static void AddLevelControllers(Scene& scene, GameObject& player);
    // The worlds controller on `worldsObject` and, on each of its direct children (the worlds, in play
    // order), a World with its WorldGlobalSettings.
    static void AttachWorlds(GameObject& worldsObject);
    // A finish trigger of `world` standing at `position` (world space, the floor under it), whose trigger
    // zone starts the finish sequence `finishActionID` when the character walks in.
    static WorldFinish* AddWorldFinish(GameObject& world, const glm::vec3& position,
                                       int32_t finishActionID = 0);

  private:
    static void AddFinishMarker(GameObject& finish);
};

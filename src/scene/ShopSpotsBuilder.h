#pragma once

#include <glm/vec3.hpp>

#include "scene/RoomParts.h"
#include "upgrades/UpgradeUIController.h"

class GameObject;
class HelpArrows;
class Scene;

// The shops of the played world: the weapons limits of its settings, and for each shop content places a
// "WeaponShop" or "HatShop" spot under the world (a marked pad whose action area opens the shop's panel
// through an UpgradeUIInstance while the character stands on it) with the help arrow that leads there.
class ShopSpotsBuilder {
  public:
    static constexpr const char* kWeaponShopObject = "WeaponShop";
    static constexpr const char* kHatShopObject = "HatShop";
    // Seconds the character stands on a spot before its panel opens.
    static constexpr float kEnableDelay = 0.3f;

    static void Build(Scene& scene, const BuiltRooms& rooms);

  private:
    static HelpArrows* BuildSpot(Scene& scene, GameObject& world, const glm::vec3& position,
                                 UpgradeUIController::UpgradeUIType type);
    static void BuildPad(Scene& scene, GameObject& spot, UpgradeUIController::UpgradeUIType type);
};

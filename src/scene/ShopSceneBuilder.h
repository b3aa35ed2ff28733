#pragma once

class GameObject;
class Scene;
struct GameContent;

// The shops' logic from the upgrade and hat tables: the panel controller over the two panels, the
// weapons shop with one upgrade entry per table row (started by the weapons' onInit, its purchases
// handed to WeaponsController::OnWeaponUpgraded), and the hat shop with the hats on the character's
// head. Built after the character and combat.
class ShopSceneBuilder {
  public:
    static constexpr const char* kShopsObject = "Shops";

    static void Build(Scene& scene, const GameContent& content, GameObject& player);
};

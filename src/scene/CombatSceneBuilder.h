#pragma once

struct BulletKindContent;
struct CombatContent;
struct WeaponKindContent;
class GameObject;
class Prefab;
class Scene;
class Weapon;
class WeaponsController;

// Makes the combat part of the scene from the bullet and weapon tables: the bullet controller with one
// impact effect and shot sound per kind and the bullet pool; on the character the radar with its view
// cone, the shooter with the hand's aiming point, the weapon models in the hand and their controller;
// and the weapon bar on the interface. It wires the weapons into the world set-up and the character's
// walking and animation.
class CombatSceneBuilder {
  public:
    static void Build(Scene& scene, const CombatContent& combat, GameObject& player, GameObject& interface);

  private:
    static void BuildBullets(Scene& scene, const CombatContent& combat);
    static Prefab BulletPrefab(const BulletKindContent& kind);
    static void BuildShooter(Scene& scene, GameObject& player);
    static WeaponsController* BuildWeapons(Scene& scene, const CombatContent& combat, GameObject& player);
    static Weapon* BuildWeaponModel(Scene& scene, GameObject& holder, const WeaponKindContent& kind);
    static void BuildWeaponBar(Scene& scene, GameObject& interface, WeaponsController& weapons);
    static void LinkCharacter(GameObject& player);
};

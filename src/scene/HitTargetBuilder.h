#pragma once

#include <cstdint>
#include <string>

class EnemyHitable;
class GameObject;
class Health;
class HealthBar;
class Scene;

// How a shootable target is made: its health, its hit reaction and where its aim point and bar sit.
struct HitTargetSettings {
    int32_t healthAmount = 100;
    float restoreHPDelay = 0.0f;  // 0 or less: never refills
    float restoreHPSpeed = 1.0f;
    float hitTime = 0.0f;  // 0 or less: no hit reaction (turrets)
    float hitTransitionDuration = 0.1f;
    float hitAnimTimeOffset = 0.0f;
    std::string hitAnimName;
    float hitPointHeight = 1.0f;  // the aim point, above the target's origin
    float barHeight = 2.3f;
    std::string tag = "Enemy";  // "Enemy" or "Turret": what bullets take the target for
};

// The pieces of a built target. The caller binds `health->onDie` to the target's death step.
struct HitTarget {
    EnemyHitable* hitable = nullptr;
    Health* health = nullptr;
    HealthBar* healthBar = nullptr;
};

// Makes `target`, the object that carries the hit collider, shootable: it goes on the "Enemy" layer
// (the radar's and the bullets' targets) with the settings' tag, and gets an EnemyHitable with an aim
// point and the impact sound, a Health at full `healthAmount` and a HealthBar over it. Every hit's
// damage goes to the Health.
class HitTargetBuilder {
  public:
    static HitTarget Build(Scene& scene, GameObject& target, const HitTargetSettings& settings);
};

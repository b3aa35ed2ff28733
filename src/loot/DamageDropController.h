#pragma once

#include <cstdint>
#include <deque>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/math/AnimationCurve.h"
#include "platform/objects/Component.h"
#include "platform/objects/Prefab.h"
#include "platform/objects/SingleInstance.h"

class DamageDrop;

// Shows the floating damage numbers of hits: on enemies (in the player's colour, or the fever's
// colour and size), and on the player (in the enemies' colour): the bullets' numbers and the enemies'
// blows. Numbers are pooled; ten are made at start-up so that the first hits make none.
class DamageDropController : public Component, public SingleInstance<DamageDropController> {
  public:
    static constexpr int kStartCopies = 10;

    Prefab damageDropObj;  // makes one number, hidden
    glm::vec4 playerDamageColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 feverDamageColor{1.0f, 0.55f, 0.1f, 1.0f};
    float feverScale = 1.4f;
    glm::vec4 enemyDamageColor{0.95f, 0.2f, 0.25f, 1.0f};
    bool showEnemiesDamage = true;
    bool showPlayerDamage = true;
    float dropTime = 0.8f;      // seconds
    float dropDistance = 1.0f;  // world units along the line from the camera through the start
    float dropHeight = 1.2f;    // world units along the camera's up, times yDropCurve
    // By default the number rises and slows; it stays opaque for most of its time, then fades.
    AnimationCurve yDropCurve{{{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}};
    AnimationCurve fadeCurve{{{0.0f, 1.0f, 0.0f, 0.0f}, {0.6f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}}};
    Transform* camTransform = nullptr;  // the main camera, found at start-up when not set
    std::deque<DamageDrop*> damageDropsQueue;

    // `isEnemy`: damage dealt to the player by an enemy.
    void DropNew(const glm::vec3& startPos, int32_t damageAmount, bool isEnemy, bool fevered);
    void Enqueue(DamageDrop* damageDrop);
    DamageDrop* GetNewDamageDrop();

    void Awake() override;
    void Start() override;

  private:
    DamageDrop* TakeDamageDrop();
};

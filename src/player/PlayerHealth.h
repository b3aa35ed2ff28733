#pragma once

#include <cstdint>

#include "platform/objects/Component.h"
#include "platform/objects/EventList.h"
#include "platform/objects/SingleInstance.h"

class HealthBar;

// The character's hit points. Enemies' blows and bullets take them away (`GetDamage`); after
// `restoreHPDelay` quiet seconds they refill, from empty to full in `restoreHPSpeed` seconds. At zero the
// character is dead: `onDie` runs (the respawner answers it) and attackers leave it alone until it is back.
class PlayerHealth : public Component, public SingleInstance<PlayerHealth> {
  public:
    float startHealth = 100.0f;  // without the hat bonus
    float totalHealth = 100.0f;  // startHealth plus the hat bonus
    float currHealth = 100.0f;
    HealthBar* healthBar = nullptr;  // required
    float restoreHPDelay = 3.0f;
    float restoreHPSpeed = 4.0f;
    Transform* hitTransform = nullptr;  // where hit effects on the character are placed
    EventList<> onDie;
    bool isFullHP = true;
    bool isDead = false;
    float restoreHPTimer = 0.0f;  // seconds since the last damage, held once it reaches restoreHPDelay

    // Takes `damage` off, down to 0 at the least; reaching 0 kills, even a character already dead (its
    // attackers are the ones that skip a dead character).
    void GetDamage(float damage);
    // The hats' bonus changed: the maximum becomes startHealth + `value`; a character at full health is
    // filled to it, a hurt one keeps its hit points.
    void SetNewHPBonus(int32_t value);
    // Full hit points and a hidden bar.
    void ResetHP();
    // The character is back after a death.
    void Resque();
    // True while the character is dead and not yet back; false when there is no character.
    static bool IsPlayerDead() { return instance && instance->isDead; }

    void Awake() override;
    void Start() override;
    void Update() override;
    int ExecutionOrder() const override { return ExecutionOrders::kHealth; }
    void Inspect(FieldPanel& inspector) override;

  private:
    bool isRefilling() const;
    void Refill();
    void ShowOnBar();
    void Die();
};

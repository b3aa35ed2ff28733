#pragma once

#include <cstdint>

#include "platform/objects/Component.h"
#include "platform/objects/EventList.h"

class HealthBar;

// The hit points of an enemy or a turret. Damage shows on `healthBar`; after `restoreHPDelay` quiet
// seconds the points refill by themselves; at zero the target is dead and `onDie` runs, once.
class Health : public Component {
  public:
    HealthBar* healthBar = nullptr;  // required
    float totalHealth = 0.0f;
    float currHealth = 0.0f;
    float restoreHPDelay = 0.0f;  // seconds without damage before refilling; 0 or less: never refills
    float restoreHPSpeed = 1.0f;  // seconds a refill from empty to full takes
    // Filled by the scene builder: the enemy's or turret's death step.
    EventList<> onDie;
    bool isFullHP = false;
    bool isDead = false;
    float restoreHPTimer = 0.0f;  // seconds since the last damage

    // Takes `damage` off, down to 0 at the least; the hit that reaches 0 kills. A dead target takes no
    // more damage, so its death list never runs twice.
    void OnGetDamage(int32_t damage);
    // Full health of `healthAmount`, alive, the bar hidden.
    void ResetHealth(int32_t healthAmount);
    // One frame of refilling, shared with the character's health: `currHealth` rises toward `totalHealth`
    // (empty to full in `restoreHPSpeed` seconds) and shows on `bar`, which hides once it is full. True
    // when full.
    static bool RefillStep(float& currHealth, float totalHealth, float restoreHPSpeed, HealthBar& bar);

    void Update() override;
    void Inspect(FieldPanel& inspector) override;

  private:
    bool isRegenerating() const;
    void Regenerate();
    void ShowOnBar();
};

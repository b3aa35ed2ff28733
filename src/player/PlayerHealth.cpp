/*
 * Keeps the hit points, the delay before they refill and the death flag. Damage restarts the
 * delay, and Update refills once it has run out, unless the character is dead. Coming back takes
 * two separate steps: ResetHP restores the points and Resque clears the death flag.
 */
#include "player/PlayerHealth.h"

#include <algorithm>

#include "combat/Health.h"
#include "combat/HealthBar.h"
#include "platform/time/Time.h"
#include "platform/ui/FieldPanel.h"

void PlayerHealth::GetDamage(float damage) {
    isFullHP = false;
    currHealth = std::max(currHealth - damage, 0.0f);
    restoreHPTimer = 0.0f;
    ShowOnBar();
    if (currHealth <= 0.0f)
        Die();
}

void PlayerHealth::SetNewHPBonus(int32_t value) {
    // Counted from startHealth, so a new bonus replaces the old one: 20 and then 30 give 130, not
    // 150.
    totalHealth = startHealth + static_cast<float>(value);
    if (isFullHP)
        ResetHP();
}

void PlayerHealth::ResetHP() {
    // Leaves isDead alone, so a character refilled during its respawn still counts as dead.
    isFullHP = true;
    currHealth = totalHealth;
    healthBar->ResetBar();
}

void PlayerHealth::Resque() {
    isDead = false;
}

void PlayerHealth::Awake() {
    RegisterInstance();
}

void PlayerHealth::Start() {
    ResetHP();
}

void PlayerHealth::Update() {
    if (restoreHPTimer < restoreHPDelay)
        restoreHPTimer += Time::deltaTime();
    if (isRefilling())
        Refill();
}

bool PlayerHealth::isRefilling() const {
    return !isFullHP && !isDead && restoreHPTimer >= restoreHPDelay;
}

void PlayerHealth::Refill() {
    isFullHP = Health::RefillStep(currHealth, totalHealth, restoreHPSpeed, *healthBar);
}

void PlayerHealth::ShowOnBar() {
    healthBar->SetNewHealth(currHealth / totalHealth);
}

void PlayerHealth::Die() {
    // Set before the event, so its handlers already see a dead character.
    isDead = true;
    onDie.Invoke();
}

void PlayerHealth::Inspect(FieldPanel& inspector) {
    inspector.Float("health", currHealth);
    inspector.Float("total health", totalHealth);
    inspector.Float("refill delay", restoreHPDelay);
    inspector.Float("refill seconds", restoreHPSpeed);
    inspector.Bool("dead", isDead);
}

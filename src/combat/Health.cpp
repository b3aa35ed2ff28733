/*
 * Takes damage, reports death once and refills after a quiet spell, showing the health on
 * healthBar as a fraction of totalHealth.
 */
#include "combat/Health.h"

#include <algorithm>

#include "combat/HealthBar.h"
#include "platform/math/MathUtil.h"
#include "platform/time/Time.h"
#include "platform/ui/FieldPanel.h"

void Health::OnGetDamage(int32_t damage) {
    if (isDead)
        return;
    // 30 points less 50 damage clamps to exactly 0, which the equality test below relies on.
    currHealth = std::max(currHealth - static_cast<float>(damage), 0.0f);
    isFullHP = false;
    ShowOnBar();
    restoreHPTimer = 0.0f;
    if (currHealth == 0.0f) {
        // Set before onDie runs, so a listener that deals more damage to this target is turned
        // away at the top.
        isDead = true;
        onDie.Invoke();
    }
}

void Health::ResetHealth(int32_t healthAmount) {
    totalHealth = currHealth = static_cast<float>(healthAmount);
    isFullHP = true;
    isDead = false;
    healthBar->ResetBar();
}

void Health::Update() {
    if (restoreHPDelay <= 0.0f)
        return;
    restoreHPTimer += Time::deltaTime();
    if (isRegenerating())
        Regenerate();
}

bool Health::isRegenerating() const {
    return !isFullHP && !isDead && restoreHPTimer >= restoreHPDelay;
}

void Health::Regenerate() {
    isFullHP = RefillStep(currHealth, totalHealth, restoreHPSpeed, *healthBar);
}

bool Health::RefillStep(float& currHealth, float totalHealth, float restoreHPSpeed, HealthBar& bar) {
    // With a total of 100 and restoreHPSpeed 4, a frame of 0.02 s adds 0.5.
    const float step = totalHealth * Time::deltaTime() / restoreHPSpeed;
    currHealth = MathUtil::MoveTowards(currHealth, totalHealth, step);
    bar.SetNewHealth(currHealth / totalHealth);
    if (currHealth < totalHealth)
        return false;
    currHealth = totalHealth;
    bar.Hide();
    return true;
}

void Health::ShowOnBar() {
    healthBar->SetNewHealth(currHealth / totalHealth);
}

void Health::Inspect(FieldPanel& inspector) {
    inspector.Float("health", currHealth);
    inspector.Float("total health", totalHealth);
    inspector.Bool("dead", isDead);
}

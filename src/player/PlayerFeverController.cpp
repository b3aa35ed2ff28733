/*
 * Runs the fever as a cycle of three states held in two flags: idle, active and draining
 * afterwards. Kills add to currPerc while idle, Update starts the fever at the threshold, and a
 * coroutine ends it after feverTime. The drain then brings the gauge to zero, which makes the
 * state idle again. The image trails currPerc at a limited speed and never feeds back into it.
 */
#include "player/PlayerFeverController.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/math/MathUtil.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/TrailRenderer.h"
#include "platform/time/Time.h"
#include "platform/ui/FieldPanel.h"
#include "platform/ui/UIImage.h"

void PlayerFeverController::OnEnemieKilled() {
    // Percent becomes a fraction: 10 adds 0.1 to the gauge. The sum may pass 1 here; Drain clamps
    // it in the next Update.
    if (isIdle())
        currPerc += percFromMob * 0.01f;
}

void PlayerFeverController::Awake() {
    RegisterInstance();
}

void PlayerFeverController::Start() {
    fillImage->fillAmount = 0.0f;
    if (walkTrail)
        walkTrail->emitting = false;
}

void PlayerFeverController::Update() {
    const float deltaTime = Time::deltaTime();
    // Tested before draining, so a gauge that a kill brought to the threshold is not drained below
    // it first.
    if (isIdle() && currPerc >= kFeverThreshold)
        StartFever();
    Drain(deltaTime);
    fillImage->fillAmount =
        MathUtil::MoveTowards(fillImage->fillAmount, currPerc, kFillImageSpeed * deltaTime);
}

void PlayerFeverController::Drain(float deltaTime) {
    // While fever is active neither branch runs and the gauge holds its value. Afterwards, at 15
    // percent per second, a gauge of 0.95 empties in about 6.3 seconds.
    if (isIdle()) {
        currPerc -= degreesePercPerSec * 0.01f * deltaTime;
    } else if (isAfterActive) {
        currPerc -= degreesePercPerSecAfterActive * 0.01f * deltaTime;
        if (currPerc <= 0.0f)
            isAfterActive = false;
    }
    currPerc = std::clamp(currPerc, 0.0f, 1.0f);
}

void PlayerFeverController::StartFever() {
    // Set before the notification, so listeners that ask for SpeedMultiplier already get the
    // fever's factor. It also makes isIdle false, which keeps a second routine from starting.
    isActive = true;
    onFeverSwitched.Invoke(true);
    if (feverAnims)
        feverAnims->SetTrigger(kActivateTrigger);
    SetEffectsPlaying(true);
    StartCoroutine(FeverRoutine());
}

Routine PlayerFeverController::FeverRoutine() {
    co_await WaitForSeconds(feverTime);
    EndFever();
}

void PlayerFeverController::EndFever() {
    isActive = false;
    isAfterActive = true;
    onFeverSwitched.Invoke(false);
    SetEffectsPlaying(false);
}

void PlayerFeverController::SetEffectsPlaying(bool playing) {
    if (walkTrail)
        walkTrail->emitting = playing;
    if (!feverParticleSystem)
        return;
    if (playing)
        feverParticleSystem->Play();
    else
        feverParticleSystem->Stop();
}

void PlayerFeverController::Inspect(FieldPanel& inspector) {
    inspector.Float("gauge", currPerc);
    inspector.Float("gain per kill %", percFromMob);
    inspector.Float("fever seconds", feverTime);
    inspector.Bool("active", isActive);
    inspector.Bool("after active", isAfterActive);
}

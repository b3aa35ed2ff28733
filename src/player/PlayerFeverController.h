#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/Notification.h"
#include "platform/objects/SingleInstance.h"

class Animator;
class ParticleBurst;
class TrailRenderer;
class UIImage;

// The fever gauge: kills fill it and it drains slowly by itself. At 95 % the character is in fever for
// `feverTime` seconds (faster walking, quicker aiming and shots, harder hits, a trail and particles);
// then the gauge drains to empty at its own rate and kills do not fill it until it is empty again.
class PlayerFeverController : public Component, public SingleInstance<PlayerFeverController> {
  public:
    static constexpr float kFeverThreshold = 0.95f;
    static constexpr float kFillImageSpeed = 1.5f;  // gauge image fill per second
    static constexpr const char* kActivateTrigger = "Activate";

    float damageMul = 1.5f;
    float shotSpeedMul = 1.5f;
    float speedMul = 1.3f;
    float percFromMob = 10.0f;  // gauge gain per kill, percent of the full gauge
    float feverTime = 8.0f;
    float degreesePercPerSec = 1.0f;              // idle drain, percent per second
    float degreesePercPerSecAfterActive = 15.0f;  // drain after fever, percent per second
    UIImage* fillImage = nullptr;                 // required
    Animator* feverAnims = nullptr;
    ParticleBurst* feverParticleSystem = nullptr;
    TrailRenderer* walkTrail = nullptr;
    bool isActive = false;
    bool isAfterActive = false;
    float currPerc = 0.0f;  // 0..1
    // Raised with true when fever starts and false when it ends.
    Notification<bool> onFeverSwitched;

    // An enemy died or a turret was destroyed: the gauge gains percFromMob unless fever is on or the
    // gauge is draining after it.
    void OnEnemieKilled();
    // Fever's factor on walking speed: speedMul while active, else 1.
    float SpeedMultiplier() const { return isActive ? speedMul : 1.0f; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void Inspect(FieldPanel& inspector) override;

  private:
    bool isIdle() const { return !isActive && !isAfterActive; }
    void Drain(float deltaTime);
    void StartFever();
    Routine FeverRoutine();
    void EndFever();
    void SetEffectsPlaying(bool playing);
};

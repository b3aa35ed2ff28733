#pragma once

#include <cstdint>

#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"

// The character's side of a world's finish: control and the follow camera are taken away, the character
// either sinks into the ground playing its fall (id 0) or the game pauses briefly (id 1), then the next
// world is chosen, the finished world's saved position is forgotten and the scene reloads.
class PlayerFinishActions : public Component, public SingleInstance<PlayerFinishActions> {
  public:
    static constexpr int32_t kFallActionID = 0;
    static constexpr int32_t kPauseActionID = 1;
    static constexpr float kFallDepth = 3.0f;
    static constexpr float kFallSpeed = 2.0f;  // units per second
    static constexpr float kFallFadeSeconds = 0.5f;
    static constexpr double kPauseSeconds = 0.5;

    void Awake() override;
    // Starts the finish sequence `id`; other ids do nothing. Once a sequence runs, later calls are
    // ignored, so a repeated trigger cannot skip a world.
    void DoFinishAction(int32_t id);

  private:
    static constexpr float kFinishShake = 0.4f;

    void Celebrate();
    Routine FinishAction_1_Routine();
    Routine FinishAction_2_Routine();
    void BeginFinish();
    void PlayFall();
    void CompleteFinish();
    void StopPositionSave();
    void ForgetSavedPosition();

    bool finishing_ = false;
};

#include "player/PlayerFinishActions.h"

#include <glm/geometric.hpp>
#include <string>

#include "components/CharacterStateMachine.h"
#include "core/GameController.h"
#include "core/LevelController.h"
#include "core/World.h"
#include "core/WorldsController.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PreferenceStore.h"
#include "platform/time/Time.h"
#include "player/FollowCamera.h"
#include "player/PlayerAnimsController.h"
#include "player/PlayerController.h"
#include "player/PlayerSaveLoadPosition.h"
#include "ui/FeedbackEffects.h"
#include "ui/GameSounds.h"

namespace {

constexpr float kArrivedSquaredDistance = 1e-10f;

float SquaredDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::dot(a - b, a - b);
}

}  // namespace

void PlayerFinishActions::Awake() {
    RegisterInstance();
}

void PlayerFinishActions::DoFinishAction(int32_t id) {
    if (finishing_ || (id != kFallActionID && id != kPauseActionID))
        return;
    finishing_ = true;
    Celebrate();
    StartCoroutine(id == kFallActionID ? FinishAction_1_Routine() : FinishAction_2_Routine());
}

// The world is done: a fanfare, confetti round the character, the banner and a jolt of the camera.
void PlayerFinishActions::Celebrate() {
    GameSounds::Play(GameSounds::Sound::Finish);
    FeedbackEffects::Burst(FeedbackEffects::BurstStyle::Confetti, transform().position());
    FeedbackEffects::ShowBanner("World complete!");
    FeedbackEffects::Shake(kFinishShake);
}

Routine PlayerFinishActions::FinishAction_1_Routine() {
    BeginFinish();
    PlayFall();
    const glm::vec3 target = transform().position() - glm::vec3(0.0f, kFallDepth, 0.0f);
    while (SquaredDistance(transform().position(), target) >= kArrivedSquaredDistance) {
        transform().SetPosition(
            MathUtil::MoveTowards(transform().position(), target, kFallSpeed * Time::deltaTime()));
        co_await NextFrame();
    }
    CompleteFinish();
}

Routine PlayerFinishActions::FinishAction_2_Routine() {
    BeginFinish();
    co_await WaitForSeconds(kPauseSeconds);
    CompleteFinish();
}

void PlayerFinishActions::BeginFinish() {
    StopPositionSave();
    if (FollowCamera::instance)
        FollowCamera::instance->SetActiveFollower(false);
    if (PlayerController::instance)
        PlayerController::instance->SetActiveControll(false);
}

// The body is handed to code for the sink, so that the floor does not push the character back up.
void PlayerFinishActions::PlayFall() {
    if (auto* body = GetComponent<Rigidbody>())
        body->isKinematic = true;
    if (PlayerAnimsController::instance) {
        PlayerAnimsController::instance->CrossFadeAnim(CharacterStateMachine::kFallingState, kFallFadeSeconds,
                                                       CharacterStateMachine::kFallLayer);
    }
}

// The number goes up first: after the last world it wipes the store, and the finished world's position
// key must still go afterwards. The scene reloads last.
void PlayerFinishActions::CompleteFinish() {
    if (LevelController::instance)
        LevelController::instance->AddLvl();
    ForgetSavedPosition();
    if (GameController::instance)
        GameController::instance->Restart();
}

// The periodic position save stops, so that the finish does not save a position of the sequence.
void PlayerFinishActions::StopPositionSave() {
    if (PlayerSaveLoadPosition::instance)
        PlayerSaveLoadPosition::instance->StopSave();
}

// The finished world's saved position goes, so that playing it again starts at the scene's start.
void PlayerFinishActions::ForgetSavedPosition() {
    const WorldsController* worlds = WorldsController::instance;
    if (worlds && worlds->currentWorld)
        PreferenceStore::DeleteKey(worlds->currentWorld->worldName + "_PlayerPos");
}

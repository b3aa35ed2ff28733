/*
 * Drives the animator in two independent ways: SetAimingTime sets the aiming and holding weights
 * of layers and rigs, and LateUpdate smooths speed and walking direction into animator parameters.
 * The player and the joystick are looked up at each use, with neutral values when there is none. A
 * missing animator, rig or body is tolerated, so the remaining parts keep working.
 */
#include "player/PlayerAnimsController.h"

#include <glm/geometric.hpp>

#include "components/CharacterStateMachine.h"
#include "platform/animation/AimRig.h"
#include "platform/animation/Animator.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "player/PlayerController.h"
#include "player/VJHandler.h"

namespace {

using States = CharacterStateMachine;

constexpr float kSpeedSmoothing = 10.0f;  // per second
constexpr float kDirSmoothing = 15.0f;    // per second, while walking

// Returns default links when there is no player, which spares the caller a null check.
PlayerCombatLinks Links() {
    const PlayerController* player = PlayerController::instance;
    return player ? player->combatLinks : PlayerCombatLinks{};
}

// Drops the height: world x stays x, and world z becomes y.
glm::vec2 Flat(const glm::vec3& vector) {
    return {vector.x, vector.z};
}

void SetRigWeight(AimRig* rig, float weight) {
    if (rig)
        rig->weight = weight;
}

float RigWeight(const AimRig* rig) {
    return rig ? rig->weight : 0.0f;
}

}  // namespace

void PlayerAnimsController::SetAimingTime(float time) {
    const PlayerCombatLinks links = Links();
    const bool twoHanded = links.IsTwoHandedWeaponInHand();
    const float step = links.AimingRate() * Time::deltaTime();
    const float aimed = MathUtil::Clamp01(time);
    // The weights of the kind in hand follow the aiming progress; the other kind's fade at the rate.
    const auto aim = [&](float current, bool inHand) {
        // With a one-handed weapon and a time of 0.6, the gun weight is 0.6 at once. A rifle
        // weight of 0.5 meanwhile falls to 0.42 in a frame of 0.02 seconds at a rate of 4.
        return inHand ? aimed : MathUtil::MoveTowards(current, 0.0f, step);
    };
    // Holding ignores the aiming time: its weight rises to 1 while a two-handed weapon is in hand,
    // aimed or not, and falls to 0 otherwise.
    const auto hold = [&](float current) {
        return MathUtil::MoveTowards(current, twoHanded ? 1.0f : 0.0f, step);
    };
    if (anims) {
        anims->SetLayerWeight(States::kGunAimLayer,
                              aim(anims->GetLayerWeight(States::kGunAimLayer), !twoHanded));
        anims->SetLayerWeight(States::kRiffleHoldLayer,
                              hold(anims->GetLayerWeight(States::kRiffleHoldLayer)));
        anims->SetLayerWeight(States::kRiffleAimLayer,
                              aim(anims->GetLayerWeight(States::kRiffleAimLayer), twoHanded));
        anims->SetLayerWeight(States::kRiffleFireLayer,
                              aim(anims->GetLayerWeight(States::kRiffleFireLayer), twoHanded));
    }
    // Rigs fade from their own current weights, not from the layers'. A missing rig reads as 0 and
    // the write to it is skipped.
    SetRigWeight(gunAimingRig, aim(RigWeight(gunAimingRig), !twoHanded));
    SetRigWeight(riffleHoldRig, hold(RigWeight(riffleHoldRig)));
    SetRigWeight(riffleAimingRig, aim(RigWeight(riffleAimingRig), twoHanded));
}

void PlayerAnimsController::PlayGunShoot() {
    CrossFadeAnim(States::kGunShootState, kShootFadeTime, States::kGunAimLayer);
}

void PlayerAnimsController::PlayRiffleShoot() {
    CrossFadeAnim(States::kRiffleShootState, kShootFadeTime, States::kRiffleFireLayer);
}

void PlayerAnimsController::CrossFadeAnim(const std::string& name, float transitionDuration, int layer) {
    if (anims)
        anims->CrossFadeInFixedTime(name, transitionDuration, layer);
}

void PlayerAnimsController::Awake() {
    RegisterInstance();
}

void PlayerAnimsController::Start() {
    rBody = GetComponent<Rigidbody>();
    if (Camera* camera = Camera::main())
        camTransform = &camera->transform();
}

void PlayerAnimsController::LateUpdate() {
    UpdateLocomotion(Time::deltaTime());
}

void PlayerAnimsController::UpdateLocomotion(float deltaTime) {
    const PlayerController* player = PlayerController::instance;
    const float speed = rBody ? glm::length(rBody->velocity()) : 0.0f;
    // A frame of 0.05 seconds closes half the gap to the target. The clamp makes frames of 0.1
    // seconds or longer land on it instead of overshooting.
    const float speedFactor = MathUtil::Clamp01(deltaTime * kSpeedSmoothing);
    if (player && player->isWalking) {
        // While walking the target is twice the body's speed; otherwise it is the share of
        // walkSpeed, so 3 out of 6 gives 0.5. Both branches smooth the same value, so switching
        // between them does not jump.
        wTime = MathUtil::LerpUnclamped(wTime, 2.0f * speed, speedFactor);
        walkDir =
            MathUtil::LerpUnclamped(walkDir, TargetWalkDir(), MathUtil::Clamp01(deltaTime * kDirSmoothing));
    } else {
        const float walkSpeed = player ? player->walkSpeed : 0.0f;
        // Without a player, or with a walk speed of zero, the target is 0 and the division is
        // avoided.
        wTime = MathUtil::LerpUnclamped(wTime, walkSpeed > 0.0f ? speed / walkSpeed : 0.0f, speedFactor);
        walkDir = MathUtil::LerpUnclamped(walkDir, glm::vec2(0.0f), speedFactor);
    }
    if (!anims)
        return;
    anims->SetFloat(States::kWalkTime, wTime);
    anims->SetFloat(States::kSideDir, walkDir.x);
    anims->SetFloat(States::kForwardDir, walkDir.y);
}

// Turns the joystick input by the camera's heading, then projects it onto the body's own axes.
// Input of length 1 along the body's right gives (1, 0), a pure sidestep, wherever the body faces.
glm::vec2 PlayerAnimsController::TargetWalkDir() const {
    const PlayerController* player = PlayerController::instance;
    const Transform* body = player ? player->rotateTransform : nullptr;
    if (!body)
        return glm::vec2(0.0f);
    const VJHandler* joystick = VJHandler::instance;
    const glm::vec3 distance = joystick ? joystick->InputDistance : glm::vec3(0.0f);
    const glm::vec2 input = Flat(PlayerController::CameraHeading(camTransform) * distance);
    return {glm::dot(input, Flat(body->right())), glm::dot(input, Flat(body->forward()))};
}

#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "components/CharacterLook.h"
#include "platform/animation/Animator.h"
#include "platform/objects/Component.h"
#include "platform/objects/ExecutionOrders.h"

class AimRig;

// A character's visible body (the player's, an enemy's, a turret's), made of simple shapes in its look
// under the turning body object and posed every frame from the animator running CharacterStateMachine: a walk
// cycle paced by "WalkTime" whose steps follow the walking direction
// ("SideDir", "ForwardDir"), arms raised by the aiming layers and rigs, a kick on each shot and a flail
// while falling. The pose lives in the body's own space, which faces +z.
class CharacterRig : public Component {
  public:
    // Pose tuning.
    float fullStrideWalkTime = 2.0f;  // "WalkTime" at which the steps reach full swing
    float strideFrequency = 2.2f;     // walk cycles per second at full swing
    float legSwing = 32.0f;           // degrees
    float armSwing = 22.0f;           // degrees, opposite to the legs
    float bobHeight = 0.05f;          // hip rise at each step
    float kickAngle = 28.0f;          // degrees the gun arm jumps up on a shot
    float kickBack = 0.12f;           // how far the gun jumps back along the arm
    float rifleKickLean = 6.0f;       // degrees the torso rocks back on a two-handed shot

    Animator* anims = nullptr;
    AimRig* gunAimingRig = nullptr;
    AimRig* riffleHoldRig = nullptr;
    AimRig* riffleAimingRig = nullptr;
    // The point the aimed gun arm points at (the shooter's hand aiming point); straight ahead when unset
    // or behind the shoulder.
    Transform* aimTarget = nullptr;

    // The posed joints, made by Build; the legs and the gun are null when the look has none.
    Transform* hips = nullptr;
    Transform* torso = nullptr;
    Transform* leftArm = nullptr;
    Transform* rightArm = nullptr;
    Transform* leftLeg = nullptr;
    Transform* rightLeg = nullptr;
    Transform* gun = nullptr;

    // Makes the shapes and joints of `look` under `body`.
    void Build(GameObject& body, const CharacterLook& look);

    float walkPhase() const { return walkPhase_; }

    // After the animator has stepped.
    int ExecutionOrder() const override { return ExecutionOrders::kCharacterAim; }
    void LateUpdate() override;

  private:
    struct Aim {
        float oneHanded = 0.0f;
        float twoHandedHold = 0.0f;
        float twoHandedAim = 0.0f;
    };

    // The walk parameters' ids in `of`, looked up again when the rig is given another animator.
    struct WalkParameters {
        const Animator* of = nullptr;
        Animator::ParameterId walkTime = 0;
        Animator::ParameterId sideDir = 0;
        Animator::ParameterId forwardDir = 0;
    };

    const WalkParameters& Walk();
    void BuildGun(GameObject& arm, const CharacterLook& look);
    void BuildLegs(GameObject& hipsJoint, const CharacterLook& look);
    void PoseLegs(float swing, glm::vec2 direction);
    void PoseArms(float swing, glm::vec2 direction, const Aim& aim, float fall);
    void PoseKick(float gunKick, float rifleKick);
    glm::quat GunArmAim() const;
    Aim AimWeights() const;
    float Stride(const WalkParameters& walk) const;
    glm::vec2 StepDirection(const WalkParameters& walk) const;

    WalkParameters walk_;
    float walkPhase_ = 0.0f;
    glm::vec3 hipsRest_{0.0f};
    glm::vec3 gunRest_{0.0f};
};

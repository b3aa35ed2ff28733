#include "components/CharacterRig.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <memory>
#include <string_view>

#include "components/CharacterStateMachine.h"
#include "platform/animation/AimRig.h"
#include "platform/animation/Animator.h"
#include "platform/math/MathUtil.h"
#include "platform/objects/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shapes.h"
#include "platform/time/Time.h"

namespace {

using Layers = CharacterStateMachine;

// Arm rotations at the shoulder; an arm hangs along -y, so -90 about x points it forward.
const glm::vec3 kAimForward(-90.0f, 0.0f, 0.0f);
const glm::vec3 kRightHold(-45.0f, -25.0f, 0.0f);
const glm::vec3 kLeftHold(-55.0f, 40.0f, 0.0f);
const glm::vec3 kLeftAim(-88.0f, 32.0f, 0.0f);
const glm::vec3 kRightArmUp(-165.0f, 0.0f, 20.0f);
const glm::vec3 kLeftArmUp(-165.0f, 0.0f, -20.0f);

constexpr float kShortestAim = 1e-3f;  // an aim target this close to the shoulder is not aimed at
constexpr float kHipHeight = 0.95f;
constexpr float kStillWalk = 0.05f;  // below this length of ("SideDir", "ForwardDir") steps go forward

GameObject* AddJoint(GameObject& parent, const char* name, glm::vec3 position) {
    GameObject* joint = parent.scene().CreateObject(name, &parent);
    joint->transform.SetLocalPosition(position);
    return joint;
}

void AddShape(GameObject& parent, const char* name, std::shared_ptr<const Mesh> mesh, glm::vec3 position,
              glm::vec3 scale, std::shared_ptr<Material> material) {
    GameObject* shape = AddJoint(parent, name, position);
    shape->transform.SetLocalScale(scale);
    shape->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
}

// A part's size in the look: `bulk` thickens it across (x and z), `scale` grows it whole.
glm::vec3 Sized(const CharacterLook& look, glm::vec3 size) {
    return glm::vec3(size.x * look.bulk, size.y, size.z * look.bulk) * look.scale;
}

std::shared_ptr<Material> Paint(const CharacterLook& look, glm::vec4 color) {
    auto paint = std::make_shared<Material>(color, look.outlineWidth);
    paint->outlineColor = look.outlineColor;
    return paint;
}

float WholeState(float) {
    return 1.0f;
}

// A shot's kick: at full height when the shot state starts, gone by its end.
float Recoil(float normalizedTime) {
    const float left = 1.0f - MathUtil::Clamp01(normalizedTime);
    return left * left;
}

// How much of a layer's pose `state` makes up, each playing copy of it weighed by `profile` of its
// normalised time: the state faded in counts by the blend progress, the one fading out by the rest.
float Presence(const Animator& anims, int layer, std::string_view state, float (*profile)(float)) {
    const float blend = anims.GetBlendProgress(layer);
    float presence = 0.0f;
    if (const Animator::StateInfo current = anims.GetCurrentStateInfo(layer); current.name == state)
        presence += blend * profile(current.normalizedTime);
    if (const Animator::StateInfo previous = anims.GetPreviousStateInfo(layer); previous.name == state)
        presence += (1.0f - blend) * profile(previous.normalizedTime);
    return presence * anims.GetLayerWeight(layer);
}

float RigWeight(const AimRig* rig) {
    return rig ? MathUtil::Clamp01(rig->weight) : 1.0f;
}

// The arm rotations above as turns, made once: every rig poses its arms from them every frame.
struct ArmTurns {
    glm::quat aimForward, rightHold, leftHold, leftAim, rightArmUp, leftArmUp;
};

const ArmTurns& Turns() {
    static const ArmTurns turns{MathUtil::Euler(kAimForward), MathUtil::Euler(kRightHold),
                                MathUtil::Euler(kLeftHold),   MathUtil::Euler(kLeftAim),
                                MathUtil::Euler(kRightArmUp), MathUtil::Euler(kLeftArmUp)};
    return turns;
}

// MathUtil::Euler of turns about x alone (the arms and the torso) and about x and z (the legs), without
// its turns by 0 degrees: the rigs make several of these every frame. A turn and its opposite share one
// sine and cosine.
struct HalfAngle {
    float cosine, sine;
};

HalfAngle HalfOf(float degrees) {
    const float half = glm::radians(degrees) * 0.5f;
    return {std::cos(half), std::sin(half)};
}

glm::quat AboutX(const HalfAngle& x, float sense = 1.0f) {
    return glm::quat(x.cosine, sense * x.sine, 0.0f, 0.0f);
}

glm::quat AboutXThenZ(const HalfAngle& x, const HalfAngle& z, float sense = 1.0f) {
    const float sineX = sense * x.sine;
    const float sineZ = sense * z.sine;
    return glm::quat(x.cosine * z.cosine, sineX * z.cosine, -(sineX * sineZ), x.cosine * sineZ);
}

// Most rigs, the enemies' among them, pose with most weights at 0, where the turn stays as it is.
glm::quat Toward(const glm::quat& from, const glm::quat& to, float weight) {
    return weight > 0.0f ? MathUtil::Slerp(from, to, weight) : from;
}

}  // namespace

void CharacterRig::Build(GameObject& body, const CharacterLook& look) {
    const auto shirtPaint = Paint(look, look.shirt);
    const auto skinPaint = Paint(look, look.skin);
    const float s = look.scale;

    GameObject* hipsJoint = AddJoint(body, "Hips", glm::vec3(0.0f, kHipHeight, 0.0f) * s);
    GameObject* torsoJoint = AddJoint(*hipsJoint, "Torso", {0.0f, 0.0f, 0.0f});
    AddShape(*torsoJoint, "Chest", Shapes::Capsule(), glm::vec3(0.0f, 0.33f, 0.0f) * s,
             Sized(look, {0.56f, 0.36f, 0.4f}), shirtPaint);
    AddShape(*torsoJoint, "Head", Shapes::Sphere(), glm::vec3(0.0f, 0.9f, 0.0f) * s,
             glm::vec3(look.headSize * s), skinPaint);

    const float shoulder = 0.36f * look.bulk;
    GameObject* arms[2] = {AddJoint(*torsoJoint, "LeftArm", glm::vec3(-shoulder, 0.6f, 0.0f) * s),
                           AddJoint(*torsoJoint, "RightArm", glm::vec3(shoulder, 0.6f, 0.0f) * s)};
    for (GameObject* arm : arms) {
        AddShape(*arm, "Sleeve", Shapes::Box(), glm::vec3(0.0f, -0.27f, 0.0f) * s,
                 Sized(look, {0.15f, 0.56f, 0.15f}), shirtPaint);
        AddShape(*arm, "Hand", Shapes::Sphere(), glm::vec3(0.0f, -0.6f, 0.0f) * s, glm::vec3(0.17f * s),
                 skinPaint);
    }
    hips = &hipsJoint->transform;
    torso = &torsoJoint->transform;
    leftArm = &arms[0]->transform;
    rightArm = &arms[1]->transform;
    hipsRest_ = hips->localPosition();
    if (look.gun)
        BuildGun(*arms[1], look);
    if (look.legs)
        BuildLegs(*hipsJoint, look);
}

void CharacterRig::BuildGun(GameObject& arm, const CharacterLook& look) {
    const float s = look.scale;
    GameObject* gunJoint = AddJoint(arm, "Gun", glm::vec3(0.0f, -0.62f, 0.06f) * s);
    AddShape(*gunJoint, "Barrel", Shapes::Box(), glm::vec3(0.0f, -0.16f, 0.0f) * s,
             glm::vec3(0.1f, 0.42f, 0.16f) * s, Paint(look, look.gunColor));
    gun = &gunJoint->transform;
    gunRest_ = gun->localPosition();
}

void CharacterRig::BuildLegs(GameObject& hipsJoint, const CharacterLook& look) {
    const float s = look.scale;
    const auto trousersPaint = Paint(look, look.trousers);
    GameObject* legs[2] = {AddJoint(hipsJoint, "LeftLeg", glm::vec3(-0.15f * look.bulk, 0.0f, 0.0f) * s),
                           AddJoint(hipsJoint, "RightLeg", glm::vec3(0.15f * look.bulk, 0.0f, 0.0f) * s)};
    for (GameObject* leg : legs)
        AddShape(*leg, "Trouser", Shapes::Box(), glm::vec3(0.0f, -0.45f, 0.0f) * s,
                 Sized(look, {0.2f, 0.9f, 0.24f}), trousersPaint);
    leftLeg = &legs[0]->transform;
    rightLeg = &legs[1]->transform;
}

void CharacterRig::LateUpdate() {
    if (!anims || !hips)
        return;
    const WalkParameters& walk = Walk();
    const float stride = Stride(walk);
    walkPhase_ =
        MathUtil::Repeat(walkPhase_ + glm::two_pi<float>() * strideFrequency * stride * Time::deltaTime(),
                         glm::two_pi<float>());
    const float swing = std::sin(walkPhase_) * stride;
    const glm::vec2 direction = StepDirection(walk);
    hips->SetLocalPosition(hipsRest_ + glm::vec3(0.0f, std::abs(swing) * bobHeight, 0.0f));
    PoseLegs(swing, direction);
    const float fall = Presence(*anims, Layers::kFallLayer, Layers::kFallingState, WholeState);
    PoseArms(swing, direction, AimWeights(), fall);
    PoseKick(Presence(*anims, Layers::kGunAimLayer, Layers::kGunShootState, Recoil),
             Presence(*anims, Layers::kRiffleFireLayer, Layers::kRiffleShootState, Recoil));
}

void CharacterRig::PoseLegs(float swing, glm::vec2 direction) {
    if (!leftLeg)
        return;
    // A foot swings forward under -x rotation and to the right under +z rotation.
    const glm::vec3 step = glm::vec3(-direction.y, 0.0f, direction.x) * (swing * legSwing);
    const HalfAngle x = HalfOf(step.x);
    const HalfAngle z = HalfOf(step.z);
    leftLeg->SetLocalRotation(AboutXThenZ(x, z));
    rightLeg->SetLocalRotation(AboutXThenZ(x, z, -1.0f));
}

void CharacterRig::PoseArms(float swing, glm::vec2 direction, const Aim& aim, float fall) {
    const float armStep = swing * armSwing * direction.y;
    const HalfAngle step = HalfOf(armStep);
    glm::quat left = AboutX(step);
    glm::quat right = AboutX(step, -1.0f);
    const ArmTurns& turns = Turns();
    left = Toward(Toward(left, turns.leftHold, aim.twoHandedHold), turns.leftAim, aim.twoHandedAim);
    right = Toward(right, turns.rightHold, aim.twoHandedHold);
    if (const float gunAim = std::max(aim.oneHanded, aim.twoHandedAim); gunAim > 0.0f)
        right = MathUtil::Slerp(right, GunArmAim(), gunAim);
    leftArm->SetLocalRotation(Toward(left, turns.leftArmUp, fall));
    rightArm->SetLocalRotation(Toward(right, turns.rightArmUp, fall));
}

// The turn that points the gun arm, which hangs along -y, from its shoulder at the aim target, in the
// torso's frame.
glm::quat CharacterRig::GunArmAim() const {
    const glm::quat& ahead = Turns().aimForward;
    if (!aimTarget)
        return ahead;
    const glm::vec3 toTarget =
        rightArm->parent()->InverseTransformPoint(aimTarget->position()) - rightArm->localPosition();
    const float length = glm::length(toTarget);
    if (length < kShortestAim || toTarget.z <= 0.0f)
        return ahead;
    return glm::quat(glm::vec3(0.0f, -1.0f, 0.0f), toTarget / length);  // the shortest turn between them
}

void CharacterRig::PoseKick(float gunKick, float rifleKick) {
    const float kick = std::max(gunKick, rifleKick);
    if (kick > 0.0f)
        rightArm->SetLocalRotation(rightArm->localRotation() * AboutX(HalfOf(-kickAngle * kick)));
    if (gun)
        gun->SetLocalPosition(gunRest_ + glm::vec3(0.0f, kickBack * kick, 0.0f));
    torso->SetLocalRotation(AboutX(HalfOf(-rifleKickLean * rifleKick)));
}

CharacterRig::Aim CharacterRig::AimWeights() const {
    return {anims->GetLayerWeight(Layers::kGunAimLayer) * RigWeight(gunAimingRig),
            anims->GetLayerWeight(Layers::kRiffleHoldLayer) * RigWeight(riffleHoldRig),
            anims->GetLayerWeight(Layers::kRiffleAimLayer) * RigWeight(riffleAimingRig)};
}

const CharacterRig::WalkParameters& CharacterRig::Walk() {
    if (walk_.of != anims)
        walk_ = {anims, anims->FindParameter(Layers::kWalkTime), anims->FindParameter(Layers::kSideDir),
                 anims->FindParameter(Layers::kForwardDir)};
    return walk_;
}

float CharacterRig::Stride(const WalkParameters& walk) const {
    const float walkTime = anims->GetFloat(walk.walkTime);
    return MathUtil::Clamp01(walkTime / std::max(fullStrideWalkTime, 1e-3f));
}

glm::vec2 CharacterRig::StepDirection(const WalkParameters& parameters) const {
    const glm::vec2 walk(anims->GetFloat(parameters.sideDir), anims->GetFloat(parameters.forwardDir));
    const float length = glm::length(walk);
    return length > kStillWalk ? walk / length : glm::vec2(0.0f, 1.0f);
}

/*
 * Assembles the objects and components of a character. BuildBody creates the root with its
 * collider, shadow and two child transforms, and AddAnimation completes the same Parts with the
 * animator, aim rigs and character rig. BuildBody must come first, since AddAnimation dereferences
 * both root and body.
 */
#include "scene/CharacterBuilder.h"

#include "components/CharacterRig.h"
#include "components/CharacterStateMachine.h"
#include "platform/animation/AimRig.h"
#include "platform/animation/Animator.h"
#include "platform/objects/LayerMask.h"
#include "platform/objects/Scene.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/BlobShadow.h"

namespace {

AimRig* AddRig(GameObject& rigs, const char* name) {
    auto* rig = rigs.scene().CreateObject(name, &rigs)->AddComponent<AimRig>();
    rig->weight = 0.0f;
    return rig;
}

}  // namespace

CharacterBuilder::Parts CharacterBuilder::BuildBody(Scene& scene, const char* name, const char* layer,
                                                    const CharacterLook& look) {
    // All the body measures below are for scale 1 and grow together with this factor.
    const float s = look.scale;
    GameObject* root = scene.CreateObject(name);
    root->SetLayer(LayerMask::NameToLayer(layer));
    auto* capsule = root->AddComponent<CapsuleCollider>();
    // The centre lies at half the height, so the capsule stands on the root's origin: at scale 1.5
    // the height is 3 and the centre 1.5.
    capsule->SetCenter(glm::vec3(0.0f, 1.0f, 0.0f) * s);
    capsule->SetRadius(0.4f * s);
    capsule->SetHeight(2.0f * s);
    root->AddComponent<BlobShadow>()->radius = 0.55f * s;

    GameObject* visibleBody = scene.CreateObject("Body", root);
    // A child of the root and not of the body, so turning the body does not swing the target
    // round.
    GameObject* bulletTarget = scene.CreateObject("BulletTarget", root);
    bulletTarget->transform.SetLocalPosition(glm::vec3(0.0f, 1.2f, 0.0f) * s);
    // The animation members stay null until AddAnimation.
    return {.root = root, .body = &visibleBody->transform, .bulletTarget = &bulletTarget->transform};
}

void CharacterBuilder::AddAnimation(Parts& parts, const CharacterLook& look) {
    GameObject& root = *parts.root;
    parts.anims = root.AddComponent<Animator>();
    CharacterStateMachine::Define(*parts.anims);
    GameObject* rigs = root.scene().CreateObject("AimRigs", &root);
    parts.gunAimingRig = AddRig(*rigs, "GunAimingRig");
    parts.riffleHoldRig = AddRig(*rigs, "RiffleHoldRig");
    parts.riffleAimingRig = AddRig(*rigs, "RiffleAimingRig");
    parts.rig = root.AddComponent<CharacterRig>();
    parts.rig->anims = parts.anims;
    parts.rig->gunAimingRig = parts.gunAimingRig;
    parts.rig->riffleHoldRig = parts.riffleHoldRig;
    parts.rig->riffleAimingRig = parts.riffleAimingRig;
    // Runs last, once the rig has its animator and aim rigs.
    parts.rig->Build(*parts.body->gameObject, look);
}

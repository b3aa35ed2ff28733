/*
 * Turns an existing object into something that can be shot, by adding components to it and wiring
 * them together. A hit raises the EnemyHitable's event, whose listener passes the damage to the
 * Health, which in turn holds the HealthBar. The returned HitTarget gives the caller pointers to
 * the three components.
 */
#include "scene/HitTargetBuilder.h"

#include "combat/EnemyHitable.h"
#include "combat/Health.h"
#include "combat/HealthBar.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/LayerMask.h"
#include "platform/objects/Scene.h"
#include "scene/HealthBarBuilder.h"

namespace {

AudioSource* BuildImpactSound(GameObject& target) {
    auto* source = target.AddComponent<AudioSource>();
    source->clip = AudioClips::Get("impact");
    source->playOnAwake = false;
    return source;
}

EnemyHitable* BuildHitable(Scene& scene, GameObject& target, const HitTargetSettings& settings) {
    // The aim point is a child object, so it moves and turns with the target.
    GameObject* hitPoint = scene.CreateObject("HitPoint", &target);
    hitPoint->transform.SetLocalPosition({0.0f, settings.hitPointHeight, 0.0f});
    auto* hitable = target.AddComponent<EnemyHitable>();
    hitable->hitTime = settings.hitTime;
    hitable->hitTransitionDuration = settings.hitTransitionDuration;
    hitable->hitAnimTimeOffset = settings.hitAnimTimeOffset;
    hitable->hitAnimName = settings.hitAnimName;
    hitable->hitTransform = &hitPoint->transform;
    hitable->impactAudioSource = BuildImpactSound(target);
    return hitable;
}

}  // namespace

HitTarget HitTargetBuilder::Build(Scene& scene, GameObject& target, const HitTargetSettings& settings) {
    target.SetLayer(LayerMask::NameToLayer("Enemy"));
    target.tag = settings.tag;
    HitTarget built;
    built.hitable = BuildHitable(scene, target, settings);
    built.health = target.AddComponent<Health>();
    built.health->restoreHPDelay = settings.restoreHPDelay;
    built.health->restoreHPSpeed = settings.restoreHPSpeed;
    built.healthBar =
        HealthBarBuilder::Build(scene, target, settings.barHeight, HealthBarBuilder::kEnemyFillColor);
    built.health->healthBar = built.healthBar;
    // The bar is attached before this call, so the reset health already has its bar.
    built.health->ResetHealth(settings.healthAmount);
    // The listener copies this pointer. Capturing `built` by reference would leave it dangling, as
    // it is a local of this function.
    Health* health = built.health;
    built.hitable->onGetHitBoundEvent.AddListener([health](int32_t damage) { health->OnGetDamage(damage); });
    return built;
}

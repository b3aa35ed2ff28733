/*
 * Builds the fever mode in three parts: a controller on its own root object, a gauge on the
 * canvas, and a trail and particles that are children of the player and so move along with it. The
 * controller receives pointers to the gauge's fill, the trail and the particles. In the other
 * direction, the player's walking and shooting components receive callbacks that read the
 * controller. Those components must already be on the player when Build runs, because a missing
 * one is skipped silently.
 */
#include "scene/FeverBuilder.h"

#include "combat/PlayerShooter.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "player/PlayerController.h"
#include "player/PlayerFeverController.h"
#include "scene/PillBarBuilder.h"

namespace {

// Reference units (a 960-unit-high screen): a pill of the bag bars' style under their row at the top
// left, without an icon, so that its word stands in the middle.
const PillBarBuilder::Style kGaugeStyle{{230.0f, 40.0f}, 0.0f, 0.0f, 22.0f};
// Offset of the pill's top left corner from that of the canvas, so with a height of 40 the pill
// covers y from 84 to 124.
const glm::vec2 kGaugePosition(20.0f, 84.0f);
constexpr float kFillInset = 7.0f;
const glm::vec4 kFeverColor(1.0f, 0.42f, 0.16f, 1.0f);

// The pill, its fill inside the rim and the word over both.
UIImage* BuildGauge(Scene& scene, GameObject& canvas) {
    GameObject* gauge = scene.CreateObject("FeverGauge", &canvas);
    UIRect* rect = PillBarBuilder::AddPill(*gauge, kGaugeStyle, false);
    // Anchors and pivot all sit in the same corner, which makes the position below a plain offset
    // between two corners.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 0.0f};
    rect->anchoredPosition = kGaugePosition;
    GameObject* fill = scene.CreateObject("Fill", gauge);
    fill->AddComponent<UIRect>()->Stretch(kFillInset);
    auto* fillImage = fill->AddComponent<UIImage>();
    fillImage->shape = UIImage::Shape::RoundedRectangle;
    // The pill's end radius less the inset: 40 * 0.5 - 7 = 13, half of the fill's own height of
    // 26, so its ends stay round and parallel to the rim.
    fillImage->cornerRadius = kGaugeStyle.size.y * 0.5f - kFillInset;
    fillImage->color = kFeverColor;
    fillImage->raycastTarget = false;
    PillBarBuilder::AddText(scene, *gauge, kGaugeStyle, "Label")->text = "FEVER";
    return fillImage;
}

TrailRenderer* BuildTrail(Scene& scene, GameObject& player) {
    GameObject* object = scene.CreateObject("FeverTrail", &player);
    object->transform.SetLocalPosition({0.0f, 0.3f, 0.0f});
    auto* trail = object->AddComponent<TrailRenderer>();
    trail->time = 0.35f;
    trail->startWidth = 0.6f;
    trail->startColor = kFeverColor;
    // Same colour with zero alpha, so the tail fades out without changing hue.
    trail->endColor = glm::vec4(glm::vec3(kFeverColor), 0.0f);
    return trail;
}

ParticleBurst* BuildParticles(Scene& scene, GameObject& player) {
    GameObject* object = scene.CreateObject("FeverParticles", &player);
    object->transform.SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto* particles = object->AddComponent<ParticleBurst>();
    particles->count = 12;
    particles->emissionRate = 14.0f;
    particles->speed = 1.5f;
    particles->gravity = -2.0f;  // sparks rise off the character
    particles->lifetime = 0.6f;
    particles->size = 0.22f;
    particles->startColor = kFeverColor;
    particles->endColor = glm::vec4(1.0f, 0.85f, 0.3f, 0.0f);
    return particles;
}

// Copies field by field, so a field added to FeverContent takes effect only once it is copied here
// and read from the JSON as well.
void ApplyTuning(PlayerFeverController& fever, const FeverContent& tuning) {
    fever.damageMul = tuning.damageMul;
    fever.shotSpeedMul = tuning.shotSpeedMul;
    fever.speedMul = tuning.speedMul;
    fever.percFromMob = tuning.percFromMob;
    fever.feverTime = tuning.feverTime;
    fever.degreesePercPerSec = tuning.degreesePercPerSec;
    fever.degreesePercPerSecAfterActive = tuning.degreesePercPerSecAfterActive;
}

}  // namespace

void FeverBuilder::Build(Scene& scene, GameObject& canvas, GameObject& player,
                         const std::optional<FeverContent>& tuning) {
    auto* fever = scene.CreateObject("PlayerFeverController")->AddComponent<PlayerFeverController>();
    if (tuning)
        ApplyTuning(*fever, *tuning);
    fever->fillImage = BuildGauge(scene, canvas);
    fever->walkTrail = BuildTrail(scene, player);
    fever->feverParticleSystem = BuildParticles(scene, player);
    // The callbacks capture the raw controller pointer and ask it on each call, so they follow
    // changes of state, but the controller has to live as long as they may be called.
    if (auto* walking = player.GetComponent<PlayerController>())
        walking->combatLinks.speedMultiplier = [fever] { return fever->SpeedMultiplier(); };
    if (auto* shooter = player.GetComponent<PlayerShooter>()) {
        // The two factors are passed on as they stand, whether or not the fever is running;
        // isActive is the separate callback that tells.
        shooter->fever.isActive = [fever] { return fever->isActive; };
        shooter->fever.shotSpeedMul = [fever] { return fever->shotSpeedMul; };
        shooter->fever.damageMul = [fever] { return fever->damageMul; };
    }
}

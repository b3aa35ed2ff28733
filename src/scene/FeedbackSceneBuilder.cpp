/*
 * Creates the objects that show feedback and hands them to one FeedbackEffects component, which
 * from then on reaches them through its bursts, popUps and banner fields. The particle bursts and
 * pop-ups are made up front in fixed numbers as children of the "Feedback" object. The banner goes
 * under the interface canvas instead, since it is laid out by a UIRect. Nothing is played here.
 */
#include "scene/FeedbackSceneBuilder.h"

#include "components/ScalePunch.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/render/ParticleBurst.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"
#include "ui/Banner.h"
#include "ui/FeedbackEffects.h"
#include "ui/PopUpText.h"

namespace {

constexpr float kPopUpFontSize = 40.0f;
constexpr float kBannerFontSize = 58.0f;
// Reference units: a wide strip a little below the bag bars.
const glm::vec2 kBannerAnchor{0.5f, 0.2f};
const glm::vec2 kBannerSize{520.0f, 90.0f};
const glm::vec4 kBannerColour{1.0f, 0.93f, 0.45f, 1.0f};
const glm::vec4 kInk{0.27f, 0.2f, 0.36f, 1.0f};

PopUpText* BuildPopUp(Scene& scene, GameObject& parent) {
    GameObject* object = scene.CreateObject("PopUp", &parent);
    auto* popUp = object->AddComponent<PopUpText>();
    popUp->label = object->AddComponent<TextLabel>();
    popUp->label->fontSize = kPopUpFontSize;
    popUp->label->outlineWidth = 2.5f;
    popUp->label->outlineColor = kInk;
    // Zero alpha keeps the label invisible until something raises it; the colour's other channels
    // stay at their defaults.
    popUp->label->color.a = 0.0f;
    return popUp;
}

Banner* BuildBanner(Scene& scene, GameObject& canvas) {
    GameObject* object = scene.CreateObject("Banner", &canvas);
    // The anchor is a fraction of the canvas: on a 960-unit-high one, 0.2 puts the banner's anchor
    // point 192 units below the top edge.
    object->AddComponent<UIRect>()->Anchor(kBannerAnchor, kBannerSize);
    auto* banner = object->AddComponent<Banner>();
    banner->group = object->AddComponent<CanvasGroup>();
    // The banner spans 520 by 90 units of the screen, so it must let touches through to whatever
    // lies beneath it.
    banner->group->blocksRaycasts = false;
    banner->punch = object->AddComponent<ScalePunch>();
    banner->punch->duration = 0.4f;
    banner->label = object->AddComponent<TextLabel>();
    banner->label->fontSize = kBannerFontSize;
    banner->label->color = kBannerColour;
    banner->label->outlineWidth = 4.0f;
    banner->label->outlineColor = kInk;
    return banner;
}

}  // namespace

void FeedbackSceneBuilder::Build(Scene& scene, GameObject& canvas) {
    GameObject* object = scene.CreateObject("Feedback");
    auto* effects = object->AddComponent<FeedbackEffects>();
    for (int index = 0; index < kBurstCount; ++index)
        effects->bursts.push_back(scene.CreateObject("Burst", object)->AddComponent<ParticleBurst>());
    for (int index = 0; index < kPopUpCount; ++index)
        effects->popUps.push_back(BuildPopUp(scene, *object));
    effects->banner = BuildBanner(scene, canvas);
}

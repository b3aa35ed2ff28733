#include "scene/LootBarsBuilder.h"

#include <glm/vec4.hpp>

#include "components/ScalePunch.h"
#include "loot/LootBar.h"
#include "loot/LootBarsController.h"
#include "loot/LootBarsLayout.h"
#include "loot/LootContainer.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"

namespace {

// Reference units (a 960-unit-high screen). Three bars fit the narrowest phones (about 440 units wide).
constexpr float kMargin = 14.0f;
constexpr float kBarWidth = 128.0f;
constexpr float kBarHeight = 50.0f;
constexpr float kSpacing = 10.0f;
constexpr float kIconSize = 58.0f;
constexpr float kIconOverhang = 6.0f;  // the icon reaches this far left of the pill
constexpr float kFontSize = 30.0f;

const glm::vec4 kInk(0.27f, 0.2f, 0.36f, 1.0f);
const glm::vec4 kCream(1.0f, 0.98f, 0.93f, 1.0f);

void BuildPill(GameObject& bar) {
    auto* rect = bar.AddComponent<UIRect>();
    rect->sizeDelta = {kBarWidth, kBarHeight};
    auto* back = bar.AddComponent<UIImage>();
    back->shape = UIImage::Shape::RoundedRectangle;
    back->cornerRadius = kBarHeight * 0.5f;
    back->color = kCream;
    back->outlineWidth = 3.5f;
    back->outlineColor = kInk;
    back->shadowOffset = {0.0f, 5.0f};
    back->raycastTarget = false;  // the bars only show; presses on them still steer
}

UIImage* BuildIcon(Scene& scene, GameObject& bar) {
    GameObject* icon = scene.CreateObject("Icon", &bar);
    auto* rect = icon->AddComponent<UIRect>();
    rect->anchorMin = rect->anchorMax = {0.0f, 0.5f};
    rect->pivot = {0.0f, 0.5f};
    rect->anchoredPosition = {-kIconOverhang, 0.0f};
    rect->sizeDelta = glm::vec2(kIconSize);
    auto* image = icon->AddComponent<UIImage>();
    image->shape = UIImage::Shape::Sprite;
    image->raycastTarget = false;
    return image;
}

// The amount fills the pill right of the icon, centred there.
TextLabel* BuildAmount(Scene& scene, GameObject& bar) {
    GameObject* text = scene.CreateObject("Amount", &bar);
    auto* rect = text->AddComponent<UIRect>();
    rect->Stretch();
    const float iconPart = kIconSize - kIconOverhang;
    rect->sizeDelta = {-iconPart, 0.0f};
    rect->anchoredPosition = {iconPart * 0.5f, 0.0f};
    auto* label = text->AddComponent<TextLabel>();
    label->fontSize = kFontSize;
    label->color = kInk;
    return label;
}

}  // namespace

void LootBarsBuilder::Build(Scene& scene, GameObject& canvas, LootContainer* bag) {
    GameObject* row = scene.CreateObject("LootBars", &canvas);
    auto* rect = row->AddComponent<UIRect>();
    rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
    rect->pivot = {0.0f, 0.0f};
    rect->anchoredPosition = {kMargin + kIconOverhang, kMargin};
    rect->sizeDelta = {kBarCount * kBarWidth + (kBarCount - 1) * kSpacing, kIconSize};
    row->AddComponent<LootBarsLayout>()->spacing = kSpacing;
    auto* controller = row->AddComponent<LootBarsController>();
    controller->lootBarsTransform = &row->transform;
    controller->targetLootConjtainer = bag;
    for (int bar = 0; bar < kBarCount; ++bar)
        BuildBar(scene, *row);
}

void LootBarsBuilder::BuildBar(Scene& scene, GameObject& row) {
    GameObject* object = scene.CreateObject("LootBar", &row);
    BuildPill(*object);
    object->AddComponent<ScalePunch>();
    auto* bar = object->AddComponent<LootBar>();
    bar->lootImage = BuildIcon(scene, *object);
    bar->amountText = BuildAmount(scene, *object);
}

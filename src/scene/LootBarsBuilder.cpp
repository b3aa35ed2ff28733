/*
 * Lays out the row of bag bars on the canvas. Build places the row at the margin, gives it the
 * layout and the controller, points the controller at the row and the bag, and then has BuildBar
 * add the bars as children. BuildBar puts the pill, icon and amount text on a bar and hands the
 * last two to its LootBar, which shows them.
 */
#include "scene/LootBarsBuilder.h"

#include "components/ScalePunch.h"
#include "loot/LootBar.h"
#include "loot/LootBarsController.h"
#include "loot/LootBarsLayout.h"
#include "loot/LootContainer.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/ui/UIRect.h"
#include "scene/PillBarBuilder.h"

namespace {

// Reference units (a 960-unit-high screen). Three bars fit the narrowest phones (about 440 units wide).
constexpr float kMargin = 14.0f;
constexpr float kSpacing = 10.0f;
const PillBarBuilder::Style kStyle;  // 128 x 50, the icon reaching 6 beyond the left end

}  // namespace

void LootBarsBuilder::Build(Scene& scene, GameObject& canvas, LootContainer* bag) {
    GameObject* row = scene.CreateObject("LootBars", &canvas);
    auto* rect = row->AddComponent<UIRect>();
    rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
    rect->pivot = {0.0f, 0.0f};
    // Taking iconLeft off keeps the overhanging icon, not just the pill, clear of the screen
    // margin.
    rect->anchoredPosition = {kMargin - kStyle.iconLeft, kMargin};
    // Three bars and the two gaps between them: 3 * 128 + 2 * 10 = 404 units.
    rect->sizeDelta = {kBarCount * kStyle.size.x + (kBarCount - 1) * kSpacing, kStyle.iconSize};
    row->AddComponent<LootBarsLayout>()->spacing = kSpacing;
    auto* controller = row->AddComponent<LootBarsController>();
    controller->lootBarsTransform = &row->transform;
    controller->targetLootConjtainer = bag;
    for (int bar = 0; bar < kBarCount; ++bar)
        BuildBar(scene, *row);
}

void LootBarsBuilder::BuildBar(Scene& scene, GameObject& row) {
    GameObject* object = scene.CreateObject("LootBar", &row);
    PillBarBuilder::AddPill(*object, kStyle, false);  // the bars only show; presses on them still steer
    object->AddComponent<ScalePunch>();
    auto* bar = object->AddComponent<LootBar>();
    bar->lootImage = PillBarBuilder::AddIcon(scene, *object, kStyle);
    bar->amountText = PillBarBuilder::AddText(scene, *object, kStyle, "Amount");
}

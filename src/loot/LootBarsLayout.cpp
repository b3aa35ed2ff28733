/*
 * Re-places the active children that have a UIRect every frame, each starting where the previous
 * one's width plus spacing ended; skipped children take no room.
 */
#include "loot/LootBarsLayout.h"

#include "platform/ui/UIRect.h"

void LootBarsLayout::LateUpdate() {
    float left = 0.0f;
    for (const auto& child : gameObject->children()) {
        auto* rect = child->GetComponent<UIRect>();
        if (!child->activeSelf() || !rect)
            continue;
        rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
        rect->pivot = {0.0f, 0.0f};
        rect->anchoredPosition = {left, 0.0f};
        left += rect->sizeDelta.x + spacing;
    }
}

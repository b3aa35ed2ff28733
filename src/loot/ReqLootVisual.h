#pragma once

#include <vector>

#include "loot/LootDropArea.h"
#include "platform/objects/Component.h"

class DropAreaLootVisual;

// The label set of a drop area: one label per requirement, taken from the active labels below it the
// first time it is filled; labels beyond the requirements are hidden.
class ReqLootVisual : public Component {
  public:
    std::vector<DropAreaLootVisual*> dropAreaLootVisuals;

    void SetData(const std::vector<LootDropArea::ReqLootData>& reqLootDatas);
    // Rewrites the text of every label of the requirement's kind.
    void UpdateReqLootVisual(const LootDropArea::ReqLootData& reqLootData);

  private:
    void TakeLabels(const std::vector<LootDropArea::ReqLootData>& reqLootDatas);
};

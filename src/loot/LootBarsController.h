#pragma once

#include <optional>
#include <string>
#include <vector>

#include "loot/LootData.h"
#include "platform/objects/Component.h"
#include "platform/objects/Notification.h"
#include "platform/objects/SingleInstance.h"
#include "platform/objects/WeakRef.h"

class LootBar;
class LootContainer;
class LootContainerData;

// Keeps the row of bag bars in step with the bag: a kind gets a bar when it enters the bag and loses it
// at 0; with every bar taken, the bar changed least recently goes to the new kind. The kinds shown are
// saved under "lastLootIdsString" (kind numbers, least recently changed first, one space between) and
// shown again at the next start.
class LootBarsController : public Component, public SingleInstance<LootBarsController> {
  public:
    static constexpr const char* kLastLootIdsKey = "lastLootIdsString";

    // Parent of the bars; its child order is their order on screen.
    Transform* lootBarsTransform = nullptr;
    // The bars, most recently changed first.
    std::vector<LootBar*> lootBars;
    WeakRef<LootContainer> targetLootConjtainer;

    // Subscribes to the bag, which loads in its second start-up step.
    void Awake() override;
    void OnDestroy() override;

    // Shows the saved kinds on the first bars (in screen order), with the bag's amounts, and hides the
    // others; a saved kind the bag does not hold gets no bar.
    void SetLastLootBars();
    // Saves the kinds of the bars in use that show an amount.
    void SetLastIds();
    // Takes the bar at list position `id` to the front of the list; with `moveSiblingToFront` also on
    // screen, to the place of the first child whose bar is not in use (or to the end when all are).
    void MoveBarToID(LootBar* lootBar, int id, bool moveSiblingToFront);
    void TargetLootConjtainer_onLootChanged(const LootContainerData& entry, bool saved);

  private:
    void OnLootLoaded();
    // The saved kinds, or none when the saved text is not a list of distinct kind numbers.
    static std::vector<LootData::LootType> ReadLastLootIds();
    uint64_t BagAmountOf(LootData::LootType lootType) const;
    // Gives the list's first bar that is not in use to the entry's kind; false when all are in use.
    bool TakeFreeBar(const LootContainerData& entry);
    void TakeLeastRecentBar(const LootContainerData& entry);
    // The list position of the first bar not in use, if any.
    std::optional<int> FirstFreeBar() const;
    // The list position of the bar in use that shows `lootType`, if any.
    std::optional<int> BarShowing(LootData::LootType lootType) const;

    Notification<>::Token loadedToken_ = 0;
    Notification<const LootContainerData&, bool>::Token changedToken_ = 0;
};

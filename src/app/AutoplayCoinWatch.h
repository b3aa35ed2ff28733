#pragma once

#include <cstdint>
#include <functional>

#include "app/AutoplayEvent.h"
#include "loot/LootContainerData.h"
#include "platform/objects/Notification.h"
#include "platform/objects/WeakRef.h"

class LootContainer;

// Follows the coins in the player's bag and tells every rise (coins earned) and fall (coins spent, in
// the shops or paid into drop areas) as it happens. Amounts loaded from the save are neither.
class AutoplayCoinWatch {
  public:
    // Called with Earn or Spend and the coins that came in or went out in one change of the bag.
    using Change = std::function<void(AutoplayEvent::Kind, uint64_t coins)>;

    explicit AutoplayCoinWatch(Change change) : change_(std::move(change)) {}
    ~AutoplayCoinWatch();
    AutoplayCoinWatch(const AutoplayCoinWatch&) = delete;
    AutoplayCoinWatch& operator=(const AutoplayCoinWatch&) = delete;

    // Follows `bag` from now on, in place of the bag before (a new scene brings a new bag).
    void Watch(LootContainer* bag);

  private:
    void Unwatch();
    void OnBagChanged(const LootContainerData& entry);
    uint64_t CoinsIn(const LootContainer& bag) const;

    Change change_;
    WeakRef<LootContainer> bag_;
    uint64_t coins_ = 0;  // the bag's coins when last seen
    Notification<const LootContainerData&, bool>::Token changedToken_ = 0;
    Notification<>::Token loadedToken_ = 0;
};

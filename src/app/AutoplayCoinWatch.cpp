/*
 * Keeps the coin count last seen in one bag and turns each new count into a difference passed to
 * the callback as earned or spent.
 */
#include "app/AutoplayCoinWatch.h"

#include "loot/LootContainer.h"

AutoplayCoinWatch::~AutoplayCoinWatch() {
    Unwatch();
}

void AutoplayCoinWatch::Watch(LootContainer* bag) {
    Unwatch();
    bag_ = bag;
    if (!bag)
        return;
    coins_ = CoinsIn(*bag);
    changedToken_ =
        bag->onLootChanged.Subscribe([this](const LootContainerData& entry, bool) { OnBagChanged(entry); });
    // A load only resets the count and never calls change_, so restored coins are not reported as
    // earned.
    loadedToken_ = bag->onLootLoaded.Subscribe([this] { coins_ = CoinsIn(*bag_); });
}

void AutoplayCoinWatch::Unwatch() {
    if (LootContainer* bag = bag_.get()) {
        bag->onLootChanged.Unsubscribe(changedToken_);
        bag->onLootLoaded.Unsubscribe(loadedToken_);
    }
    bag_ = nullptr;
}

void AutoplayCoinWatch::OnBagChanged(const LootContainerData& entry) {
    if (entry.lootType != LootData::LootType::Coin_1 || entry.amount == coins_)
        return;
    const bool earned = entry.amount > coins_;
    // The amounts are unsigned, so the smaller is taken from the larger: going from 50 to 20
    // reports Spend with 30 instead of wrapping round.
    const uint64_t coins = earned ? entry.amount - coins_ : coins_ - entry.amount;
    coins_ = entry.amount;
    change_(earned ? AutoplayEvent::Kind::Earn : AutoplayEvent::Kind::Spend, coins);
}

uint64_t AutoplayCoinWatch::CoinsIn(const LootContainer& bag) const {
    const auto entry = bag.GetContainerLootData(LootData::LootType::Coin_1);
    return entry ? entry->amount : 0;
}

/*
 * Runs an exchange as two coroutines that meet in two counters. DropRoutine takes loot from the
 * bag and raises dropedAmount as each object sets off; collectedAmount follows when the object
 * lands. ExchangeRoutine turns each full price that has landed into a result and lowers both
 * counters by it. OnPlayerEnter starts whichever routine is not running, and OnPlayerExit only
 * clears a flag, leaving the routines to finish by themselves.
 */
#include "loot/Exchanger.h"

#include <algorithm>
#include <limits>

#include "loot/Loot.h"
#include "loot/LootContainer.h"
#include "loot/LootController.h"
#include "loot/LootDropController.h"
#include "loot/PlayerLootCollector.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PreferenceStore.h"
#include "platform/time/Time.h"
#include "platform/ui/TextLabel.h"

namespace {

LootContainer* PlayerBag() {
    return PlayerLootCollector::instance ? PlayerLootCollector::instance->lootContainer : nullptr;
}

// Picture and amount are filled independently: a kind without data keeps the old picture but still
// gets its number.
void FillSignPart(SpriteRenderer* image, TextLabel* text, LootData::LootType kind, int32_t amount) {
    const LootData* data =
        LootController::instance ? LootController::instance->GetLootDataByType(kind) : nullptr;
    if (image && data)
        image->sprite = data->lootSprite;
    if (text)
        text->text = std::to_string(amount);
}

Loot* SpawnLoot(LootData::LootType kind) {
    return LootDropController::instance ? LootDropController::instance->SpawnLoot(kind) : nullptr;
}

}  // namespace

void Exchanger::Start() {
    LoadLimit();
    FillSign();
}

// A saved count below 0 is damaged and counts as no exchange made.
void Exchanger::LoadLimit() {
    if (!hasLimit)
        return;
    limitedAmount = std::max(0, PreferenceStore::GetInt(limitKey, 0));
    // Reaching the limit in an earlier run only sets the flag here; onLimitReach is raised by
    // AddToLimit alone.
    isOnLimit = limitedAmount >= limitAmount;
}

void Exchanger::FillSign() {
    FillSignPart(sourceImage, sourceText, sourceLootType, souceValuel);
    FillSignPart(resultImage, resultText, resultLootType, resultValuel);
}

void Exchanger::OnPlayerEnter() {
    hasPlayer = true;
    if (isOnLimit)
        return;
    if (!isDroping) {
        // Must be set before paying starts: PayOne would take the initial 0 for a price fully paid
        // and count an exchange.
        neededAmount = souceValuel;
        StartCoroutine(DropRoutine());
    }
    if (!isExchanging)
        StartCoroutine(ExchangeRoutine());
}

void Exchanger::OnPlayerExit() {
    hasPlayer = false;
}

// Loot is taken only when the bag holds the whole rest of the current exchange, so an exchange starts
// only when the bag holds its price; one already begun is paid to the end after the player has left.
Routine Exchanger::DropRoutine() {
    isDroping = true;
    const float interval = std::max(dropDelay, kShortestDropInterval);
    bool paying = true;
    while (paying) {
        timer += Time::deltaTime();
        // A long frame pays several times: with an interval of 0.1 s, a timer at 0.25 s makes two
        // payments and keeps 0.05 s for the next.
        while (paying && timer >= interval) {
            timer -= interval;
            paying = PayOne();
        }
        if (paying)
            co_await NextFrame();
    }
    isDroping = false;
}

bool Exchanger::PayOne() {
    LootContainer* bag = PlayerBag();
    const auto entry = bag ? bag->GetContainerLootData(sourceLootType) : nullptr;
    // A missing bag or entry counts as 0 held, so with a price above 0 the paying branch, which
    // uses the bag unchecked, is not entered.
    const auto held = [&entry] { return entry ? entry->amount : 0; };
    if (held() >= static_cast<uint64_t>(neededAmount)) {
        // Capped before the cast because the bag counts in 64 bits and may hold more than an
        // int32_t can.
        const auto inBag =
            static_cast<int32_t>(std::min<uint64_t>(held(), std::numeric_limits<int32_t>::max()));
        // With a price of 5 and a preferDropAmount of 2, a bag of 7 pays 2, 2 and 1, so a payment
        // never runs into the next exchange.
        const int32_t amount = std::min({preferDropAmount, inBag, neededAmount});
        // Raised before DropLoot, which may add to collectedAmount at once; collectedAmount should
        // not run ahead of dropedAmount.
        dropedAmount += amount;
        DropLoot(amount);
        bag->WithdrawLoot(sourceLootType, static_cast<uint64_t>(amount), true);
        neededAmount -= amount;
        if (neededAmount == 0) {
            neededAmount = souceValuel;
            AddToLimit(1);
        }
    }
    // The limit is reached only as a price is completed, so stopping here leaves no exchange half
    // paid.
    if (isOnLimit)
        return false;
    // Without the player, paying goes on only to finish an exchange begun that the bag can cover.
    const bool exchangeToFinish =
        neededAmount != souceValuel && held() >= static_cast<uint64_t>(neededAmount);
    return hasPlayer || exchangeToFinish;
}

// The object carries 1 whatever it accounts for: it only shows the payment.
void Exchanger::DropLoot(int32_t count) {
    Loot* loot = SpawnLoot(sourceLootType);
    if (!loot) {
        // With no object to fly, the payment counts as arrived at once, so the loot taken still
        // buys its result.
        collectedAmount += count;
        return;
    }
    loot->SetAmount(1);
    loot->DropWithCustomCurve(&dropCurve, dropTime, true, false, true, true,
                              [this, count](LootType, int32_t) { collectedAmount += count; });
}

Routine Exchanger::ExchangeRoutine() {
    isExchanging = true;
    while (true) {
        SetIsWorking(dropedAmount >= souceValuel);
        // Several prices may have landed since the last frame: at a price of 3, 7 collected give
        // two results and leave 1.
        while (collectedAmount >= souceValuel) {
            dropedAmount -= souceValuel;
            collectedAmount -= souceValuel;
            PlayerCollectLoot();
        }
        // dropedAmount includes objects still in flight, so the routine waits for a full price on
        // its way even after the player has left.
        if (!hasPlayer && !isDroping && dropedAmount < souceValuel)
            break;
        co_await NextFrame();
    }
    isExchanging = false;
    // Needed because the loop can break in the same pass that converted the last price, with
    // isWorking still true.
    SetIsWorking(false);
}

void Exchanger::SetIsWorking(bool value) {
    if (value == isWorking)
        return;
    isWorking = value;
    if (value)
        onStartWork.Invoke();
    else
        onEndWork.Invoke();
}

// The result is in the bag at once; the object that flies out only shows it and adds nothing.
void Exchanger::PlayerCollectLoot() {
    if (LootContainer* bag = PlayerBag())
        bag->AddLoot(resultLootType, static_cast<uint64_t>(resultValuel));
    Loot* loot = SpawnLoot(resultLootType);
    if (!loot)
        return;
    loot->SetAmount(resultValuel);
    loot->onCollected = nullptr;
    loot->DropWithCustomCurve(&resultCurve, resultTime, false, false, false, randomRotateOnResult,
                              [this, loot](LootType, int32_t) { FlyToPlayer(*loot); });
}

void Exchanger::FlyToPlayer(Loot& result) {
    PlayerLootCollector* collector = PlayerLootCollector::instance;
    // Without a collector there is no target for the pick-up flight, so the result takes
    // playerCollectCurve instead.
    if (collectAsQuestLoot && collector)
        result.PlayerCollect(collector->CollectTarget(), nullptr);
    else
        result.DropWithCustomCurve(&playerCollectCurve, playerCollectTime, false, true, true,
                                   randomRotateOnResult, nullptr);
}

void Exchanger::AddToLimit(int32_t amount) {
    if (!hasLimit)
        return;
    limitedAmount += amount;
    // Saved as soon as the price is paid, before the result is delivered.
    PreferenceStore::SetInt(limitKey, limitedAmount);
    if (!isOnLimit && limitedAmount >= limitAmount) {
        isOnLimit = true;
        onLimitReach.Invoke();
    }
}

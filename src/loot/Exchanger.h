#pragma once

#include <cstdint>
#include <string>

#include "loot/LootData.h"
#include "platform/math/BezierPath.h"
#include "platform/objects/Component.h"
#include "platform/objects/EventList.h"

class Loot;
class SpriteRenderer;
class TextLabel;

// A machine that turns loot of one kind into another at a fixed rate: souceValuel of the source kind buys
// resultValuel of the result kind. While the player stands at it, source loot leaves the bag one object
// at a time and flies in; each time a whole exchange has arrived, the result goes into the bag at once
// and a result object flies out of the machine and on to the player. With a limit, the machine stops
// after limitAmount exchanges, counted across restarts under limitKey.
class Exchanger : public Component {
  public:
    using LootType = LootData::LootType;

    // The shortest interval between two paid objects; a shorter dropDelay counts as this.
    static constexpr float kShortestDropInterval = 0.001f;

    LootType sourceLootType = LootType::Brick_1;
    int32_t souceValuel = 1;
    LootType resultLootType = LootType::Coin_1;
    int32_t resultValuel = 1;
    SpriteRenderer* sourceImage = nullptr;
    TextLabel* sourceText = nullptr;
    SpriteRenderer* resultImage = nullptr;
    TextLabel* resultText = nullptr;
    // Paid objects fly from the player's collect point (anchor 0, pinned each frame) into the machine.
    BezierPath dropCurve{std::vector<BezierPath::Anchor>(2)};
    float dropTime = 0.5f;
    float dropDelay = 0.1f;
    // Result objects fly out of the machine along resultCurve, then from its end to the player along
    // playerCollectCurve (anchor 1 pinned to the player each frame).
    BezierPath resultCurve{std::vector<BezierPath::Anchor>(2)};
    float resultTime = 0.5f;
    BezierPath playerCollectCurve{std::vector<BezierPath::Anchor>(2)};
    float playerCollectTime = 0.4f;
    int32_t preferDropAmount = 1;  // largest amount one paid object accounts for
    bool randomRotateOnResult = true;
    bool collectAsQuestLoot = false;  // the result reaches the player with its own pick-up flight
    std::string limitKey;
    bool hasLimit = false;
    int32_t limitAmount = 0;
    EventList<> onLimitReach;
    EventList<> onStartWork;
    EventList<> onEndWork;

    bool hasPlayer = false;
    bool isDroping = false;
    bool isExchanging = false;
    bool isWorking = false;
    int32_t dropedAmount = 0;     // sent towards the machine, not yet turned into results
    int32_t collectedAmount = 0;  // arrived in the machine, not yet turned into results
    int32_t neededAmount = 0;     // still to pay for the current exchange
    bool isOnLimit = false;
    int32_t limitedAmount = 0;  // exchanges made, as saved
    float timer = 0.0f;         // seconds towards the next paid object; kept across visits

    void Start() override;
    void OnPlayerEnter();
    void OnPlayerExit();
    void SetIsWorking(bool value);
    void AddToLimit(int32_t amount);

  private:
    Routine DropRoutine();
    Routine ExchangeRoutine();
    // Pays one object's worth from the bag if it holds the whole rest of the exchange; false once the
    // routine is to end.
    bool PayOne();
    void DropLoot(int32_t count);
    void PlayerCollectLoot();
    void FlyToPlayer(Loot& result);
    void LoadLimit();
    void FillSign();
};

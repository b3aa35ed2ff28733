#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "loot/LootContainerData.h"
#include "loot/LootData.h"
#include "loot/LootDropObjectsPool.h"
#include "platform/math/AnimationCurve.h"
#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"

class Loot;
class LootContainer;

// Owns the loot pools (one queue of idle objects per kind, used before any new copy is made) and runs
// the pay-in streams: at a steady rhythm each stream takes loot out of a bag and flies it into a drop
// area, one object per interval, each carrying at most the stream's preferred amount.
class LootDropController : public Component, public SingleInstance<LootDropController> {
  public:
    using LootType = LootData::LootType;
    using AmountCallback = std::function<void(int32_t)>;

    // One pay-in stream.
    class LootAreaRegisterDropData {
      public:
        LootType lootType = LootType::Brick_1;
        LootContainer* lootContainer = nullptr;  // the bag paid from
        // The bag's entry of the kind; null until the bag holds the kind.
        std::shared_ptr<LootContainerData> lootContainerData;
        int32_t currNeededAmount = 0;         // still to send
        Transform* spawnTransform = nullptr;  // each object's start, read at launch
        Transform* destTransform = nullptr;   // each object's landing point, read at launch
        int32_t preferDropAmount = 1;         // largest amount of one object
        float dropDelayTimer = 0.0f;          // seconds towards the next object
        std::string key;                      // owner: all streams of a key go together
        AmountCallback onDropStart;           // with the amount, right after an object is launched
        AmountCallback onDropEnd;             // with the amount, when that object lands
    };

    // The shortest interval between two objects of a stream; a shorter dropToAreaDelay counts as this.
    static constexpr float kShortestDropInterval = 0.001f;

    float dropToAreaTime = 0.45f;       // seconds of each flight into a drop area
    float dropToAreaDelay = 0.08f;      // seconds between two objects of one stream
    float dropToAreaPlusHeight = 2.0f;  // world units: height of those flights' arc
    // The arc's profile over the flight, 0..1; by default 0 at both ends and 1 half-way.
    AnimationCurve dropToAreaHeightCurve{{{0.0f, 0.0f, 0.0f, 4.0f}, {1.0f, 0.0f, -4.0f, 0.0f}}};

    std::vector<std::shared_ptr<LootAreaRegisterDropData>> lootAreaDropDatas;  // in registration order
    // New copies come from the catalogue's templates (SpawnNewLoot).
    LootDropObjectsPool lootDropObjectsPool{[this](LootType lootType) { return SpawnNewLoot(lootType); }};

    void Awake() override;
    void Update() override;

    // An object of the kind, from its pool or newly made, in whatever state it was left (hidden); the
    // caller sets its amount and starts it. Null when the catalogue has no template of the kind.
    Loot* SpawnLoot(LootType lootType);
    // Takes a finished (hidden) object back into the pool of its kind, under this controller's object.
    void EnqueueLoot(Loot* loot);
    // A new copy of the kind's template under this controller's object, or null.
    Loot* SpawnNewLoot(LootType lootType);

    // Registers a pay-in stream. A request without a bag or points, or with nothing needed, sends
    // nothing and is not registered; a preferred amount below 1 counts as 1.
    void RegisterNewDrop(LootType lootType, LootContainer* lootContainer,
                         std::shared_ptr<LootContainerData> lootContainerData, int32_t currNeededAmount,
                         int32_t preferDropAmount, Transform* spawnTransform, Transform* destTransform,
                         std::string key, AmountCallback onDropStart, AmountCallback onDropEnd);
    // Removes every stream of the key; objects already flying still land.
    void DeleteByKey(const std::string& key);
    void UpdateLootAreaDropDatas();

  private:
    // Launches the objects due this frame; true once the stream has sent its whole amount.
    bool SendDueObjects(LootAreaRegisterDropData& stream, float deltaTime);
    // Launches one object of `amount`; false when no object of the kind can be made.
    bool LaunchObject(const LootAreaRegisterDropData& stream, int32_t amount);
    bool IsRegistered(const LootAreaRegisterDropData& stream) const;
};

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "loot/LootContainerData.h"
#include "loot/LootData.h"
#include "platform/objects/Component.h"
#include "platform/objects/WeakRef.h"

class LootContainer;
class LootDropArea;

// The character's side of paying: while it stands in a drop area, one pay-in stream per unpaid
// requirement sends loot from the bag into the area.
class PlayerLootDropperToDropArea : public Component {
  public:
    // One stream registered for the current area.
    class DropData {
      public:
        std::string key;
        LootData::LootType lootType = LootData::LootType::Brick_1;
        int32_t dropAmount = 0;  // still to pay when the stream was registered
        int32_t preferDropAmount = 1;
        WeakRef<LootDropArea> lootDropArea;
        std::shared_ptr<LootContainerData> lootContainer;  // the bag's entry of the kind, may be null
        size_t reqLootData = 0;                            // index of the requirement it pays
    };

    std::string droperKey = "PlayerLootDropper";
    LootContainer* lootContainer = nullptr;
    Transform* dropStartTransform = nullptr;
    WeakRef<LootDropArea> currentLootDropArea;
    bool isEntered = false;
    std::vector<std::shared_ptr<DropData>> dropDatas;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void OnZoneEnter(LootDropArea& lootDropArea);
    void OnZoneExit();

  private:
    void CheckForRegisterDrop();
    void RegisterDrop(const std::shared_ptr<DropData>& dropData);
    void UnregisterDrop();
    void OnDropStart(const DropData& dropData, int32_t amount);
    void OnDropEnd(DropData& dropData, int32_t amount);
};

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "loot/LootData.h"
#include "platform/objects/Component.h"
#include "platform/objects/EventList.h"

class Animator;
class DropAreaPad;
class ReqLootVisual;

// A patch of floor that asks for given amounts of given loot kinds. Loot paid in by the character lands
// here and adds to the saved paid amounts; when every requirement is paid exactly the completion list
// fires 0.1 s later (a room's drop areas open the room with it).
class LootDropArea : public Component {
  public:
    static constexpr const char* kTag = "LootDropArea";
    static constexpr double kCompleteDelay = 0.1;

    // One requirement: a kind and the amount it needs.
    class ReqLootData {
      public:
        LootData::LootType lootType = LootData::LootType::Brick_1;
        int32_t reqAmount = 0;
        int32_t preferDropAmount = 1;    // largest amount one flying object carries here
        std::string key;                 // saved key of the paid amount; built from the area's key when empty
        int32_t currAmount = 0;          // landed
        int32_t currAmountForCheck = 0;  // launched towards the area, landed or still flying
        bool complete = false;
    };

    std::string key;
    bool customInit = true;  // the owner calls CustomInit; otherwise the area loads itself at Start
    bool hideOnComplete = true;
    bool resetOnComplete = true;
    Transform* dropEndTransform = nullptr;
    std::vector<ReqLootData> reqLootDatas;
    EventList<> onComplete;
    bool isComplete = false;
    Animator* anims = nullptr;
    ReqLootVisual* reqLootVisual = nullptr;
    // The pad drawn on the floor, found among the child objects at Awake; may be missing.
    DropAreaPad* pad = nullptr;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void CustomInit();
    void SetKey(const std::string& newKey);
    void LoadData();
    // Pays landed loot into the first unfinished requirement of the kind, never beyond what it needs.
    void AddLoot(LootData::LootType lootType, int32_t amount);
    void CheckForRoomOpen();
    void Complete();
    void SaveData(const ReqLootData& reqLootData);
    void ResetDatas();
    void Hide();
    void SetActive(bool value);
    void PlayPulseAnim();
    void OnEnter();
    void OnExit();
    void UpdateLootVisual();
    // The mean share paid of the requirements, 0 to 1 (1 for an area that asks for nothing).
    float PaidFraction() const;

  private:
    Routine RoomOpenRoutine();
    void LoadRequirement(ReqLootData& reqLootData);
    bool AllRequirementsComplete() const;
    void ShowProgress();

    bool completing_ = false;
};

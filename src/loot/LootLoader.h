#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "loot/LootData.h"
#include "loot/SavedLootData.h"
#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"

class Loot;

// The saved world loot: loot objects dropped by drop-table rows with saveDroped stay where they landed
// across restarts. The records of the current world (WorldsController's) are kept as one string,
// "id kind x y z" records joined by "|", under "SavedLootData " + the world's name; ids come from one
// counter for all worlds. The world set-up calls Init once the world's rooms are ready.
class LootLoader : public Component, public SingleInstance<LootLoader> {
  public:
    static constexpr const char* kSavedLootDataKey = "SavedLootData ";
    static constexpr const char* kSavedLootIDCounterKey = "SavedLootIDCounter";

    std::vector<SavedLootData> savedLootDatas;  // the current world's records, in saving or loading order

    void Awake() override;

    // Loads the current world's records and lays their loot objects out again.
    void Init();
    void LoadLoot();
    void SpawnLoadedLoot();
    // Appends a record for a loot object of `lootType` lying at `position`; its new id goes to savedID.
    // Saving or removing before Init first reads the stored records, so that none is written over.
    void SaveLoot(LootData::LootType lootType, const glm::vec3& position, int32_t& savedID);
    // Removes the first record with this id; nothing is written when there is none.
    void RemoveLootWithID(int32_t id);
    void ResaveLootString();

    std::string SavedKey() const;
    // Init has laid the loaded records' objects: a record saved from now on needs its object laid by
    // whoever saves it.
    bool hasLaidSavedLoot() const { return laidSavedLoot_; }

  private:
    void LoadIfNotYet();
    // The counter's next id; when the counter has run out (or reads as less than -1), or its next id is
    // taken, the smallest id no record of the world holds, so that ids stay unique and never negative.
    int32_t NextSavedID() const;
    bool HoldsID(int32_t id) const;
    // Lays one object of the kind at `position`, ready to be picked up; null without a template.
    static Loot* SpawnLoot(LootData::LootType lootType, const glm::vec3& position);

    bool loaded_ = false;
    bool laidSavedLoot_ = false;
};

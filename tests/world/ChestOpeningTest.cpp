/*
 * Checks a chest from activation to pickup: opening it scatters coins from its drop point,
 * requests a success haptic and, once deactivated, takes the chest out of the saved list. Frames
 * are then run until the coins can be picked up.
 */
#include <gtest/gtest.h>

#include "core/World.h"
#include "loot/LootSceneFixture.h"
#include "world/Chest.h"
#include "world/Room.h"
#include "world/WorldChests.h"

namespace {

// An active chest of world "Yard" with one row of three coins of 2 each, dropped from a point above it.
class ChestOpeningTest : public LootSceneFixture {
  protected:
    void BuildChest() {
        BuildLoot([this](Scene& s) {
            auto* room = s.CreateObject("Yard_Room_1")->AddComponent<Room>();
            room->isOpen = true;
            worldChests = s.CreateObject("WorldChests")->AddComponent<WorldChests>();
            GameObject* object = s.CreateObject("Chest", worldChests->gameObject);
            object->transform.SetPosition({4.0f, 0.0f, 0.0f});
            chest = object->AddComponent<Chest>();
            chest->roomOwner = room;
            GameObject* drop = s.CreateObject("Drop", object);
            // One above the chest at (4, 0, 0), which puts the drop point at (4, 1, 0).
            drop->transform.SetLocalPosition({0.0f, 1.0f, 0.0f});
            chest->dropTransform = &drop->transform;
            chest->dropLootSettings.dropDisttanceRange = {1.0f, 2.0f};
            chest->dropLootSettings.dropTimeRange = {0.5f, 0.5f};
            // Equal ends in both ranges leave nothing to chance: three coins worth 2 each.
            chest->dropLootDatas.push_back({LootType::Coin_1, 100.0f, {3, 3}, {2, 2}, false});
        });
        worldChests->Init();
        worldChests->ActivateChest(*chest);
    }

    std::vector<Loot*> Scattered() const {
        std::vector<Loot*> coins;
        for (const auto& child : drops->gameObject->children()) {
            // Skips children that are switched off, so the count covers the coins in play.
            if (child->activeSelf())
                coins.push_back(child->GetComponent<Loot>());
        }
        return coins;
    }

    WorldChests* worldChests = nullptr;
    Chest* chest = nullptr;
};

TEST_F(ChestOpeningTest, OpeningScattersTheDropFromItsPointAndSavesTheChestInactive) {
    BuildChest();
    ASSERT_EQ(PreferenceStore::GetString("SavedChests Yard"), "0");
    chest->DropLoot();
    chest->DeactivateChest();
    const std::vector<Loot*> coins = Scattered();
    ASSERT_EQ(coins.size(), 3u);
    for (const Loot* coin : coins) {
        EXPECT_EQ(coin->amount, 2);
        // Measured before a frame has run, so the coins are still at the drop point and not yet at
        // their landing spots 1 to 2 away.
        EXPECT_NEAR(glm::distance(coin->transform().position(), glm::vec3(4.0f, 1.0f, 0.0f)), 0.0f, 0.3f);
    }
    EXPECT_EQ(Haptics::RequestCount(Haptics::HapticTypes::Success), 1);
    EXPECT_FALSE(chest->isActivated);
    EXPECT_EQ(PreferenceStore::GetString("SavedChests Yard"), "");
    // Long enough for the fixed drop time of 0.5 to end, after which the coins can be picked up.
    RunFrames(40);
    for (const Loot* coin : coins)
        EXPECT_TRUE(CanBePickedUp(*coin));
}

}  // namespace

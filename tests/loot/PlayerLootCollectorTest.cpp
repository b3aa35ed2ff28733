/*
 * Follows loot from the ground into the bag: the collector's periodic check finds it, a flight
 * carries it to the character, and the bag is credited and saved on arrival. The tests tell these
 * stages apart by counting frames at 60 per second, so 15 frames are one check interval and 30 are
 * one flight. CanBePickedUp turning false marks the moment the collector takes an object;
 * BagAmount changes only later.
 */
#include <gtest/gtest.h>

#include "loot/LootSceneFixture.h"
#include "platform/physics/SphereCollider.h"

namespace {

// BuildLootWithPlayer puts the player at the origin, so a position given to Lay is also its offset
// from the collector.
class PlayerLootCollectorTest : public LootSceneFixture {
  protected:
    void SetUp() override {
        LootSceneFixture::SetUp();
        BuildLootWithPlayer();
    }

    // Runs to just after the next check of the collector (checks come every 0.25 s from start-up).
    void RunToNextCheck() { RunFrames(15); }
    // Pick-up flights take 0.5 s; a few frames more cover the arrival step.
    void RunPastFlight() { RunFrames(33); }
};

struct RadiusCase {
    float distance;
    bool collected;
};

class CollectRadiusTest : public PlayerLootCollectorTest, public ::testing::WithParamInterface<RadiusCase> {};

// Coins have a collect radius of 1; the search sphere reaches 4.
TEST_P(CollectRadiusTest, EachKindIsPickedUpWithinItsOwnRadius) {
    Lay(LootType::Coin_1, {GetParam().distance, 0.0f, 0.0f}, 3);
    RunToNextCheck();
    RunPastFlight();
    EXPECT_EQ(BagAmount(LootType::Coin_1), GetParam().collected ? 3u : 0u) << "at " << GetParam().distance;
}

// A distance equal to the radius still counts, and 1.01 no longer does. At 2.5 the coin is inside
// the search sphere but outside its own radius, so it stays.
INSTANTIATE_TEST_SUITE_P(Distances, CollectRadiusTest,
                         ::testing::Values(RadiusCase{0.5f, true}, RadiusCase{1.0f, true},
                                           RadiusCase{1.01f, false}, RadiusCase{2.5f, false}));

// The brick's own radius of 10 would allow the pick-up at 2.9, but a sphere of 2 does not find it.
// Widening the sphere to 4 is the one change before the second check.
TEST_F(PlayerLootCollectorTest, AKindsRadiusDoesNotReachBeyondTheSearchSphere) {
    collector->collectRadius = 2.0f;
    Loot* brick = Lay(LootType::Brick_1, {0.0f, 0.0f, 2.9f});
    brick->lootSettings.collectMinRadius = 10.0f;
    RunToNextCheck();
    EXPECT_TRUE(CanBePickedUp(*brick));
    collector->collectRadius = 4.0f;
    RunToNextCheck();
    EXPECT_FALSE(CanBePickedUp(*brick));
}

TEST_F(PlayerLootCollectorTest, ChecksComeEveryQuarterSecondOfGameTime) {
    Loot* coin = Lay(LootType::Coin_1, {1.0f, 0.0f, 0.0f});
    // 14 frames are about 0.233 s, just short of the check; the 15th completes 0.25 s.
    RunFrames(14);
    EXPECT_TRUE(CanBePickedUp(*coin)) << "the first check is 0.25 s after start-up";
    RunFrames(1);
    EXPECT_FALSE(CanBePickedUp(*coin));
    Loot* later = Lay(LootType::Coin_1, {-1.0f, 0.0f, 0.0f});
    RunFrames(14);
    EXPECT_TRUE(CanBePickedUp(*later));
    RunFrames(1);
    EXPECT_FALSE(CanBePickedUp(*later));
    Time::timeScale = 0.5f;
    Loot* slow = Lay(LootType::Coin_1, {0.0f, 0.0f, 1.0f});
    RunFrames(29);
    EXPECT_TRUE(CanBePickedUp(*slow)) << "at half speed a quarter second of game time takes 30 frames";
    RunFrames(1);
    EXPECT_FALSE(CanBePickedUp(*slow));
}

TEST_F(PlayerLootCollectorTest, TheBagGrowsOnArrivalAndIsSavedThen) {
    Lay(LootType::Coin_1, {1.0f, 0.0f, 0.0f}, 4);
    RunToNextCheck();
    // Two frames short of the 30-frame flight, so the amount must not be in the bag or the store
    // yet. The five frames below carry it past the arrival.
    RunFrames(28);
    EXPECT_EQ(bag->GetContainerLootData(LootType::Coin_1), nullptr) << "still flying";
    EXPECT_FALSE(PreferenceStore::HasKey("bag_Coin_1_LA"));
    RunFrames(5);
    EXPECT_EQ(BagAmount(LootType::Coin_1), 4u);
    // The key joins the bag's own key, the kind's name and a suffix; the amount is stored as text.
    EXPECT_EQ(PreferenceStore::GetString("bag_Coin_1_LA"), "4");
}

TEST_F(PlayerLootCollectorTest, LootFliesToTheCollectPointAboveTheCharacter) {
    player->transform.SetPosition({5.0f, 0.0f, 5.0f});
    Loot* coin = Lay(LootType::Coin_1, {6.0f, 0.0f, 5.0f});
    RunToNextCheck();
    // One frame before the flight ends the coin is almost at the collect point, 1 above the
    // player's position. The check happened with the player already moved, so the flight ends at
    // the new place.
    RunFrames(29);
    EXPECT_LT(glm::distance(coin->transform().position(), glm::vec3(5.0f, 1.0f, 5.0f)), 0.05f);
}

TEST_F(PlayerLootCollectorTest, NothingIsPickedUpWhileThePlayerIsDead) {
    bool dead = true;
    collector->playerIsDead = [&dead] { return dead; };
    Loot* coin = Lay(LootType::Coin_1, {1.0f, 0.0f, 0.0f});
    // Eight checks pass without a pick-up. 120 is a multiple of 15, so the next check is again 15
    // frames away.
    RunFrames(120);
    EXPECT_TRUE(CanBePickedUp(*coin));
    dead = false;
    RunToNextCheck();
    EXPECT_FALSE(CanBePickedUp(*coin)) << "picked up at the first check after respawn";
}

TEST_F(PlayerLootCollectorTest, AnObjectIsPickedUpOnceEvenWithTwoCollidersInTheSweep) {
    Loot* coin = Lay(LootType::Coin_1, {1.0f, 0.0f, 0.0f}, 2);
    // A child of the coin's own collider object on the same layer, so the search meets the same
    // loot twice. Paying for both hits would give 4 instead of 2, and a second haptic request.
    GameObject* second = scene->CreateObject("second", coin->colliderObj);
    second->SetLayer(LayerMask::NameToLayer("Loot"));
    second->AddComponent<SphereCollider>()->SetIsTrigger(true);
    RunToNextCheck();
    RunPastFlight();
    // One more check after the arrival, to see that the collected coin is not taken again.
    RunToNextCheck();
    EXPECT_EQ(BagAmount(LootType::Coin_1), 2u);
    EXPECT_EQ(Haptics::RequestCount(Haptics::HapticTypes::LightImpact), 1);
}

TEST_F(PlayerLootCollectorTest, CollidersOfOtherLayersAndObjectsWithoutLootAreIgnored) {
    // Lies at the origin on the searched layer but carries no Loot, so the collector must skip the
    // hit without using a missing component.
    GameObject* stray = scene->CreateObject("stray");
    stray->SetLayer(LayerMask::NameToLayer("Loot"));
    stray->AddComponent<SphereCollider>()->SetIsTrigger(true);
    Loot* coin = drops->SpawnLoot(LootType::Coin_1);
    coin->colliderObj->SetLayer(LayerMask::NameToLayer("Default"));
    coin->SingleSpawn({1.0f, 0.0f, 0.0f}, nullptr, false);
    RunToNextCheck();
    EXPECT_TRUE(CanBePickedUp(*coin));
}

}  // namespace

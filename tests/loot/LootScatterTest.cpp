/*
 * Drops loot tables through GeneralLootDropController and checks what comes out: how many objects,
 * with which amounts, where they land, how long they stay and which of them are saved. DropLoot
 * takes its objects from the pools of LootDropController, so the tests find the result among the
 * active children of that controller. Objects are active as soon as DropLoot returns, but their
 * positions mean something only after enough frames for the flight. Rolls come from the Random
 * state that the fixture seeds, which makes the statistical checks repeatable. The last test
 * builds a navigation mesh to see targets moved onto it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <glm/geometric.hpp>
#include <set>
#include <thread>
#include <vector>

#include "loot/LootSceneFixture.h"
#include "platform/math/MathUtil.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/objects/AsyncOperation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/store/PreferenceStore.h"

namespace {

class LootScatterTest : public LootSceneFixture {
  protected:
    // Sets the tuning that the expected numbers below rest on: distances of 2 to 3, flights of 0.2
    // to 0.4 s, and a fan 90 degrees wide turned 90 degrees from world forward. This comes after
    // BuildLoot because general does not exist before it.
    void SetUp() override {
        LootSceneFixture::SetUp();
        BuildLoot();
        general->dropLootSettings.dropDisttanceRange = {2.0f, 3.0f};
        general->dropLootSettings.dropTimeRange = {0.2f, 0.4f};
        general->dropLootSettings.maxAngle = 90.0f;
        general->dropLootSettings.angleRotation = 90.0f;
        general->plusY = 0.25f;
    }

    static DropLootData Row(LootType kind, float chance, MinMaxSliderInt count, MinMaxSliderInt amount,
                            bool saved = false) {
        return {kind, chance, count, amount, saved};
    }

    // The loot objects shown now, children of the pools' owner.
    std::vector<Loot*> Shown() const {
        // Pooled objects stay children of the same owner but are inactive, so activeSelf separates
        // loot on the ground from loot waiting for reuse.
        std::vector<Loot*> shown;
        for (const auto& child : drops->gameObject->children()) {
            if (child->activeSelf())
                shown.push_back(child->GetComponent<Loot>());
        }
        return shown;
    }

    // Drops the table `times` times, each time after the previous drop went back to the pools.
    std::vector<size_t> DroppedCounts(const std::vector<DropLootData>& table, int times) {
        // No frames run in between, so each count is taken straight after the drop. Returning the
        // objects before the next round keeps earlier loot out of later counts. Shown() gives a
        // separate vector, so hiding objects during the loop does not disturb the iteration.
        std::vector<size_t> counts;
        for (int i = 0; i < times; ++i) {
            general->DropLoot(origin, table, false);
            const auto shown = Shown();
            counts.push_back(shown.size());
            for (Loot* loot : shown)
                loot->DisableAndEnqueueToPool();
        }
        return counts;
    }

    const glm::vec3 origin{1.0f, 0.5f, -2.0f};
};

struct ChanceCase {
    float chance;
    int expectedDrops;
};

class LootScatterChanceTest : public LootScatterTest, public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(LootScatterChanceTest, ARowDropsWhenTheRollIsAtMostItsChance) {
    const auto counts = DroppedCounts({Row(LootType::Coin_1, GetParam().chance, {1, 1}, {1, 1})}, 400);
    // The row asks for exactly one object, so each count is 0 or 1 and their sum is the number of
    // rolls that passed.
    int drops = 0;
    for (size_t count : counts)
        drops += static_cast<int>(count);
    EXPECT_EQ(drops, GetParam().expectedDrops);
}

INSTANTIATE_TEST_SUITE_P(Chances, LootScatterChanceTest,
                         ::testing::Values(ChanceCase{100.0f, 400}, ChanceCase{0.0f, 0},
                                           ChanceCase{-1.0f, 0}));

TEST_F(LootScatterTest, AnEvenChanceDropsAboutHalfTheTimeAndThenTwoToFourObjects) {
    const auto counts = DroppedCounts({Row(LootType::Coin_1, 50.0f, {2, 4}, {1, 1})}, 400);
    int nothing = 0;
    std::set<size_t> sizes;
    for (size_t count : counts) {
        nothing += count == 0;
        if (count > 0)
            sizes.insert(count);
    }
    // With 400 even rolls the expected number of misses is 200 and the standard deviation is 10,
    // so the margin of 40 is four deviations wide.
    EXPECT_NEAR(nothing, 200, 40);
    // About 200 successful drops are plenty for each size to turn up, which shows that both ends
    // of the range {2, 4} can be drawn.
    EXPECT_EQ(sizes, std::set<size_t>({2, 3, 4}));
}

TEST_F(LootScatterTest, EachObjectDrawsItsOwnAmountDirectionAndDistance) {
    general->DropLoot(origin, {Row(LootType::Brick_1, 100.0f, {12, 12}, {1, 5})}, false);
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 12u);
    std::set<int32_t> amounts;
    std::set<float> distances;
    for (Loot* loot : shown) {
        amounts.insert(loot->amount);
        EXPECT_GE(loot->amount, 1);
        EXPECT_LE(loot->amount, 5);
    }
    // 30 frames are 0.5 s, longer than the slowest flight of 0.4 s, so the objects have landed.
    RunFrames(30);
    for (Loot* loot : shown) {
        const glm::vec3 landed = loot->transform().position();
        EXPECT_FLOAT_EQ(landed.y, origin.y + 0.25f) << "no navigation mesh: the target only rises by plusY";
        // Height is left out so that the plusY rise adds nothing to the distance or the heading.
        const glm::vec3 flat(landed.x - origin.x, 0.0f, landed.z - origin.z);
        const float distance = glm::length(flat);
        distances.insert(distance);
        EXPECT_GE(distance, 2.0f - 1e-4f);
        EXPECT_LE(distance, 3.0f + 1e-4f);
        // Measured from +Z about +Y, world right lies at 90 degrees. Half of the 90-degree fan to
        // either side gives 45 to 135.
        const float heading = MathUtil::SignedAngle({0.0f, 0.0f, 1.0f}, flat, {0.0f, 1.0f, 0.0f});
        EXPECT_GE(heading, 45.0f - 1e-3f) << "within the 90-degree fan about world right";
        EXPECT_LE(heading, 135.0f + 1e-3f);
        EXPECT_TRUE(CanBePickedUp(*loot));
    }
    // Twelve draws from five whole numbers must repeat some amounts, so more than one value is
    // enough here. Distances are floats, and twelve different ones show that no object shares
    // another's draw.
    EXPECT_GT(amounts.size(), 1u);
    EXPECT_EQ(distances.size(), 12u);
}

TEST_F(LootScatterTest, RowsDropInTableOrderFromThePools) {
    Loot* pooled = drops->SpawnLoot(LootType::Coin_1);
    pooled->DisableAndEnqueueToPool();
    const int callsBefore = prefabCalls;
    general->DropLoot(
        origin,
        {Row(LootType::Coin_1, 100.0f, {2, 2}, {3, 3}), Row(LootType::Brick_1, 100.0f, {1, 1}, {1, 1})},
        false);
    // Two coins and a brick are needed. The pooled coin serves as the first, so one coin and one
    // brick are copied.
    EXPECT_EQ(prefabCalls, callsBefore + 2) << "one coin came from the pool";
    EXPECT_TRUE(pooled->gameObject->activeSelf());
    EXPECT_EQ(pooled->amount, 3);
}

TEST_F(LootScatterTest, TimerIsGivenToGroundDropsButNotToChestsOrQuestLoot) {
    general->DropLoot(origin, {Row(LootType::Coin_1, 100.0f, {1, 1}, {1, 1})}, true);
    general->DropLoot(origin, {Row(LootType::Key_1, 100.0f, {1, 1}, {1, 1})}, true);
    general->DropLoot(origin, {Row(LootType::Brick_1, 100.0f, {1, 1}, {1, 1})}, false);
    RunFrames(30);
    ASSERT_EQ(Shown().size(), 3u);
    // Another 45 s of game time, by which the timed coin has gone. The quest key stays although
    // its drop asked for a timer, and the brick stays because its drop asked for none.
    RunFrames(45 * 60);
    const auto left = Shown();
    ASSERT_EQ(left.size(), 2u);
    for (Loot* loot : left)
        EXPECT_NE(loot->lootType, LootType::Coin_1);
}

TEST_F(LootScatterTest, SavedRowsRecordTheirLandingPointsAndOthersDoNot) {
    general->DropLoot(origin, {Row(LootType::Coin_1, 100.0f, {2, 2}, {1, 1}, true)}, false);
    general->DropLoot(origin, {Row(LootType::Brick_1, 100.0f, {1, 1}, {1, 1})}, false);
    ASSERT_EQ(loader->savedLootDatas.size(), 2u);
    for (Loot* loot : Shown()) {
        EXPECT_EQ(loot->isFromSaved, loot->lootType == LootType::Coin_1);
        if (!loot->isFromSaved)
            continue;
        // The landing point can be compared only after the flight. The first pass already lands
        // both coins; the frames of the second pass change nothing.
        RunFrames(30);
        // The two saved coins got the ids 0 and 1 in an empty list, so here an id is also the
        // index of its record.
        const auto& record = loader->savedLootDatas[static_cast<size_t>(loot->savedID)];
        EXPECT_EQ(record.id, loot->savedID);
        EXPECT_EQ(record.position, loot->transform().position());
    }
    // The counter holds the last id given out, 1 after two records. The default of -1 would show
    // that nothing was stored.
    EXPECT_EQ(PreferenceStore::GetInt(LootLoader::kSavedLootIDCounterKey, -1), 1);
}

TEST_F(LootScatterTest, CollectingRemovesExactlyTheSavedRecordOfTheCollectedObject) {
    general->DropLoot(origin, {Row(LootType::Coin_1, 100.0f, {2, 2}, {1, 1}, true)}, false);
    general->DropLoot(origin, {Row(LootType::Brick_1, 100.0f, {1, 1}, {1, 1})}, false);
    RunFrames(30);
    Transform* target = &scene->CreateObject("target")->transform;
    for (Loot* loot : Shown()) {
        // Collects the unsaved brick as well as the coin with id 0; the record of coin 1 must
        // survive both.
        if (loot->lootType == LootType::Brick_1 || loot->savedID == 0)
            loot->PlayerCollect(target, {});
    }
    RunFrames(40);
    ASSERT_EQ(loader->savedLootDatas.size(), 1u);
    EXPECT_EQ(loader->savedLootDatas[0].id, 1);
}

}  // namespace

// Scatter targets near the navigation mesh land on it.
class LootScatterOnMeshTest : public LootSceneFixture {};

// The floor's top is at y = 0 and it spans -5 to 5 in x and z. Distance 3 with no spread or turn
// sends each drop straight along +Z, so the targets are (0, 3, 3) and (0, 3, 23). The first is 3
// above the floor and moves down onto it; the second is 18 past the edge and stays where it is.
TEST_F(LootScatterOnMeshTest, ATargetWithinFiveUnitsOfTheMeshMovesOntoItAndOneFartherKeepsItsPlace) {
    NavMeshSurface* surface = nullptr;
    BuildLoot([&](Scene& s) {
        GameObject* world = s.CreateObject("world");
        surface = world->AddComponent<NavMeshSurface>();
        GameObject* floor = s.CreateObject("floor", world);
        floor->transform.SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<BoxCollider>()->SetSize({10.0f, 1.0f, 10.0f});
    });
    const auto rebuild = surface->UpdateNavMesh();
    // The rebuild is asynchronous, so each pass gives it a millisecond of real time and a frame.
    // The limit makes a stuck rebuild fail the assertion below rather than hang the test.
    for (int frame = 0; frame < 5000 && !rebuild->isDone(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RunFrames(1);
    }
    ASSERT_TRUE(rebuild->isDone());
    general->plusY = 0.0f;
    general->dropLootSettings = {{3.0f, 3.0f}, {0.1f, 0.1f}, 0.0f, 0.0f};
    const DropLootData row{LootType::Coin_1, 100.0f, {1, 1}, {1, 1}, false};
    general->DropLoot({0.0f, 3.0f, 0.0f}, {row}, false);
    general->DropLoot({0.0f, 3.0f, 20.0f}, {row}, false);
    RunFrames(20);
    std::vector<glm::vec3> landed;
    for (const auto& child : drops->gameObject->children())
        landed.push_back(child->transform.position());
    ASSERT_EQ(landed.size(), 2u);
    EXPECT_NEAR(landed[0].y, 0.0f, 0.3f) << "on the floor, 3 below the target";
    EXPECT_NEAR(landed[0].z, 3.0f, 0.3f);
    EXPECT_EQ(landed[1], glm::vec3(0.0f, 3.0f, 23.0f));
}

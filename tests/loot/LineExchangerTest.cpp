/*
 * Checks a line of paid steps whose object travels from point to point, and which starts over once
 * its gain is collected. Tests call CompleteStep and OnLootCollected directly, run frames, then
 * compare the areas shown, the object's position and the order of events. Progress is saved under
 * line_step as the number of steps done, and the count for a limit under line_limit. Setting a key
 * before BuildLine therefore starts the line part way, and building again stands for a restart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loot/LineExchanger.h"
#include "loot/LootDropArea.h"
#include "platform/store/PreferenceStore.h"
#include "support/StoreSceneFixture.h"

namespace {

// A line of three steps with key "line_": step i's drop area (two bricks) and its point at x = 2 (i + 1);
// the line object starts at the origin and moves 4 units a second. What the line fires is written
// into `fired`.
class LineExchangerTest : public StoreSceneFixture {
  protected:
    void BuildLine(int32_t limitAmount = 100, bool hasLimit = false) {
        // A test may build more than once, and pointers into the earlier scene and its events must
        // not remain.
        areas.clear();
        fired.clear();
        Build([this, limitAmount, hasLimit](Scene& s) {
            GameObject* object = s.CreateObject("LineExchanger");
            line = object->AddComponent<LineExchanger>();
            line->key = "line_";
            line->lineSpeed = 4.0f;
            line->hasLimit = hasLimit;
            line->limitAmount = limitAmount;
            line->startLinePointTransform = &s.CreateObject("Start", object)->transform;
            line->lineObj = s.CreateObject("Cart", object);
            line->lineExchangeStedDatas.resize(3);
            for (int i = 0; i < 3; ++i) {
                LineExchangeStedData& step = line->lineExchangeStedDatas[static_cast<size_t>(i)];
                GameObject* point = s.CreateObject("Point", object);
                point->transform.SetPosition({2.0f * (i + 1), 0.0f, 0.0f});
                step.linePointTransform = &point->transform;
                auto* area = s.CreateObject("Step", object)->AddComponent<LootDropArea>();
                area->customInit = false;
                area->key = "line_step_" + std::to_string(i);
                area->reqLootDatas.push_back({LootData::LootType::Brick_1, 2});
                // All areas begin hidden, so one found shown was shown by the line.
                area->gameObject->SetActive(false);
                step.lootDropArea = area;
                areas.push_back(area);
                step.onEndLine.AddListener([this, i] { fired.push_back("end " + std::to_string(i)); });
            }
            line->onFinished.AddListener([this] { fired.push_back("finished"); });
            line->onLootCollected.AddListener([this] { fired.push_back("collected"); });
        });
        RunFrames(1);
    }

    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const LootDropArea* area : areas)
            shown.push_back(area->gameObject->activeSelf());
        return shown;
    }

    glm::vec3 Cart() const { return line->lineObj->transform.position(); }

    LineExchanger* line = nullptr;
    std::vector<LootDropArea*> areas;
    std::vector<std::string> fired;
};

TEST_F(LineExchangerTest, AFreshLineShowsItsFirstStepWithTheLineObjectHiddenAtTheStart) {
    BuildLine();
    EXPECT_TRUE(line->started);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(line->lineObj->activeSelf());
    EXPECT_EQ(Cart(), glm::vec3(0.0f));
    EXPECT_TRUE(fired.empty());
}

TEST_F(LineExchangerTest, APaidStepSendsTheLineObjectToItsPointAtTheLineSpeed) {
    BuildLine();
    // The argument counts steps done: 1 completes the step of index 0, so 1 is saved but the event
    // is "end 0".
    line->CompleteStep(1);
    EXPECT_EQ(PreferenceStore::GetInt("line_step"), 1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    RunFrames(15);  // 0.25 s: one unit of two
    EXPECT_TRUE(line->lineObj->activeSelf());
    EXPECT_NEAR(Cart().x, 1.0f, 1e-4f);
    EXPECT_TRUE(fired.empty());
    // Two units at 4 a second take 0.5 s, or 30 frames; 15 + 16 = 31 leaves one to spare.
    RunFrames(16);
    EXPECT_EQ(line->processStep, 1);
    EXPECT_EQ(fired, (std::vector<std::string>{"end 0"}));
    EXPECT_FALSE(line->isFinished);
}

TEST_F(LineExchangerTest, ReachingTheLastPointFinishesTheLine) {
    BuildLine();
    line->CompleteStep(1);
    RunFrames(40);
    // Goes from one step done straight to three. From x = 2 to x = 6 is 4 units, 1 s or 60 frames,
    // within the 70 run. The step of index 1 fires nothing, and "finished" comes before "end 2".
    line->CompleteStep(3);
    RunFrames(70);
    EXPECT_EQ(fired, (std::vector<std::string>{"end 0", "finished", "end 2"}));
    EXPECT_TRUE(line->isFinished);
    EXPECT_FALSE(line->lineObj->activeSelf());
    EXPECT_EQ(Cart(), glm::vec3(0.0f));
}

TEST_F(LineExchangerTest, ALineSavedAtItsLastStepStartsFinishedWithNoAreaShown) {
    // 3 equals the number of steps, so none is left to pay; "finished" fires on loading, without
    // an end event.
    PreferenceStore::SetInt("line_step", 3);
    BuildLine();
    EXPECT_TRUE(line->isFinished);
    EXPECT_EQ(fired, (std::vector<std::string>{"finished"}));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(LineExchangerTest, ALineSavedHalfWayStartsWithTheLineObjectAtItsPoint) {
    // With two steps done, the area of index 2 is shown and the object stands at the point of
    // index 1, x = 2 * (1 + 1) = 4.
    PreferenceStore::SetInt("line_step", 2);
    BuildLine();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(line->lineObj->activeSelf());
    EXPECT_EQ(Cart(), glm::vec3(4.0f, 0.0f, 0.0f));
}

// A saved step the line does not have is damaged: the line starts from the beginning.
TEST_F(LineExchangerTest, ADamagedSavedStepStartsTheLineAgain) {
    // Valid values run from 0 to 3, so -1 and 4 lie just outside the two ends.
    for (int32_t damaged : {-1, 4, 1000}) {
        PreferenceStore::SetInt("line_step", damaged);
        BuildLine();
        EXPECT_EQ(line->currStep, 0) << damaged;
        EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false})) << damaged;
    }
}

TEST_F(LineExchangerTest, CollectingTheGainStartsTheLineAgainWithItsAreasEmptied) {
    PreferenceStore::SetInt("line_step", 3);
    BuildLine();
    // A finished line shows no area; this one is shown and half filled by hand so that the new
    // start has something to empty.
    areas[0]->gameObject->SetActive(true);
    areas[0]->AddLoot(LootData::LootType::Brick_1, 1);
    line->OnLootCollected();
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PreferenceStore::GetInt("line_step", -1), 0);
    EXPECT_FALSE(line->isFinished);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(areas[0]->reqLootDatas[0].currAmount, 0);
    EXPECT_FALSE(PreferenceStore::HasKey("line_limit"));  // counted only with a limit
    EXPECT_EQ(fired, (std::vector<std::string>{"finished", "collected"}));
}

TEST_F(LineExchangerTest, ALimitedLineStopsAfterItsLinesAndStaysStoppedAfterARestart) {
    PreferenceStore::SetInt("line_step", 3);
    BuildLine(1, true);
    line->OnLootCollected();
    EXPECT_EQ(PreferenceStore::GetInt("line_limit"), 1);
    EXPECT_TRUE(line->isOnLimit);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    BuildLine(1, true);
    EXPECT_TRUE(line->isOnLimit);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    // 60 frames would cover the 30-frame trip to the first point, so an empty list shows that the
    // stopped line ignored the step.
    line->CompleteStep(1);
    RunFrames(60);
    EXPECT_TRUE(fired.empty());
}

}  // namespace

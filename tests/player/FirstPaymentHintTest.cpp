/*
 * Checks when a guide to the first drop area is visible, using a marker arrow over the area and a
 * floor arrow next to the character. Each test changes the area or the character, runs frames so
 * the components react, and then reads which arrows are active. The hint should show while the
 * area is visible and unpaid, and stay away after a payment, even one loaded from saved
 * preferences.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "loot/LootDropArea.h"
#include "platform/objects/GameObject.h"
#include "player/FirstPaymentHint.h"
#include "player/HelpArrow.h"
#include "player/HelpArrowPointer.h"
#include "player/HelpArrows.h"
#include "support/StoreSceneFixture.h"

namespace {

// A drop area 10 units ahead of the character asking for 5 coins, the hint's arrow over it (hidden
// until the hint shows it), and the character's floor pointer.
class FirstPaymentHintTest : public StoreSceneFixture {
  protected:
    void SetUp() override {
        StoreSceneFixture::SetUp();
        BuildScene();
    }

    // Kept apart from SetUp so that a test can build the scene a second time, as after a restart.
    // Each call reassigns all the fixture's object pointers.
    void BuildScene() {
        Build([this](Scene& s) {
            GameObject* areaObject = s.CreateObject("DropArea");
            areaObject->transform.SetPosition(kAreaPosition);
            area = areaObject->AddComponent<LootDropArea>();
            area->key = "Yard_Room_2_dropArea_0";
            LootDropArea::ReqLootData coins;
            coins.lootType = LootData::LootType::Coin_1;
            coins.reqAmount = 5;
            area->reqLootDatas = {coins};

            GameObject* group = s.CreateObject("FirstPaymentArrows");
            auto* arrows = group->AddComponent<HelpArrows>();
            // With customData the group keeps the list assigned here. Otherwise it would collect
            // only active arrows, and this marker is switched off before the scene starts.
            arrows->customData = true;
            GameObject* marker = s.CreateObject("HelpArrow", group);
            marker->transform.SetPosition(kAreaPosition);
            helpArrow = marker->AddComponent<HelpArrow>();
            arrows->helpArrows.emplace_back(helpArrow);
            marker->SetActive(false);
            hint = group->AddComponent<FirstPaymentHint>();
            hint->arrows = arrows;
            hint->dropArea = area;

            character = s.CreateObject("Player");
            floorArrow = s.CreateObject("FloorArrow");
            character->AddComponent<HelpArrowPointer>()->arrow = floorArrow;
        });
        // Runs once the scene is built and before the first frame, so the hint's first update
        // meets an initialised area.
        area->CustomInit();
        RunFrames(1);
    }

    static constexpr glm::vec3 kAreaPosition{0.0f, 0.0f, 10.0f};

    LootDropArea* area = nullptr;
    HelpArrow* helpArrow = nullptr;
    FirstPaymentHint* hint = nullptr;
    GameObject* character = nullptr;
    GameObject* floorArrow = nullptr;
};

TEST_F(FirstPaymentHintTest, TheWayToTheFirstDropAreaShowsFromTheFirstFrame) {
    EXPECT_TRUE(helpArrow->gameObject->activeSelf());
    ASSERT_TRUE(floorArrow->activeSelf());
    // The lead is the floor arrow's offset from the character. Its length and its z both equal
    // kLead, which leaves nothing for x and y: the arrow lies straight ahead.
    const glm::vec3 lead = floorArrow->transform.position() - character->transform.position();
    EXPECT_NEAR(glm::length(lead), HelpArrowPointer::kLead, 1e-4f);
    EXPECT_NEAR(lead.z, HelpArrowPointer::kLead, 1e-4f) << "towards the area";
    // Turning the forward axis and comparing vectors avoids comparing quaternions, where q and -q
    // mean the same rotation.
    EXPECT_NEAR(glm::length(floorArrow->transform.rotation() * glm::vec3(0, 0, 1) - glm::vec3(0, 0, 1)), 0.0f,
                1e-4f);

    character->transform.SetPosition({2.0f, 0.0f, 0.0f});
    RunFrames(1);
    const glm::vec3 turned =
        glm::normalize(floorArrow->transform.position() - character->transform.position());
    // The dot product of two unit vectors is 1 only when they point the same way. From (2, 0, 0)
    // the area lies along (-2, 0, 10).
    EXPECT_NEAR(glm::dot(turned, glm::normalize(kAreaPosition - glm::vec3(2.0f, 0.0f, 0.0f))), 1.0f, 1e-4f);
}

TEST_F(FirstPaymentHintTest, TheFloorArrowGivesWayNearTheSpotButTheHelpArrowStays) {
    // Puts the character at z = 8, two units short of the area.
    character->transform.SetPosition(kAreaPosition - glm::vec3(0.0f, 0.0f, 2.0f));
    RunFrames(1);
    EXPECT_FALSE(floorArrow->activeSelf());
    EXPECT_TRUE(helpArrow->gameObject->activeSelf());
}

TEST_F(FirstPaymentHintTest, TheFirstPaymentEndsTheHintForGoodEvenIfTheAreaIsResetLater) {
    // One coin of the five is enough; the hint does not wait for the full price.
    area->AddLoot(LootData::LootType::Coin_1, 1);
    RunFrames(1);
    EXPECT_FALSE(helpArrow->gameObject->activeSelf());
    EXPECT_FALSE(floorArrow->activeSelf());
    // Clearing the amounts must not bring the marker back, so several frames run to give it the
    // chance.
    area->ResetDatas();
    RunFrames(5);
    EXPECT_FALSE(helpArrow->gameObject->activeSelf());
}

TEST_F(FirstPaymentHintTest, AHiddenAreaHidesTheHintUntilItShowsAgain) {
    area->gameObject->SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(helpArrow->gameObject->activeSelf());
    EXPECT_FALSE(floorArrow->activeSelf());
    area->gameObject->SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(helpArrow->gameObject->activeSelf());
}

TEST_F(FirstPaymentHintTest, APaymentSavedBeforeARestartKeepsTheHintOff) {
    // The key joins the area's key, "_currAmount_" and the loot type. It must be stored before
    // BuildScene sets up the new area, which then counts as partly paid with 2 of 5.
    PreferenceStore::SetInt("Yard_Room_2_dropArea_0_currAmount_Coin_1", 2);
    BuildScene();
    EXPECT_FALSE(helpArrow->gameObject->activeSelf());
}

}  // namespace

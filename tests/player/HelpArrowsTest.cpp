/*
 * Checks how a group of help arrows gets its list and switches the arrows in it on and off.
 * Without customData the group collects the active arrows below it; with customData it keeps the
 * assigned list. BuildGroup must run first in each test, since it creates the objects and runs the
 * frame after which the list is read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "player/HelpArrows.h"
#include "support/SceneFixture.h"

namespace {

// A group with three arrows below it (the second hidden, the third one level deeper) and one arrow
// elsewhere in the scene.
class HelpArrowsTest : public SceneFixture {
  protected:
    void BuildGroup(bool customData) {
        Build([this, customData](Scene& s) {
            GameObject* root = s.CreateObject("shopArrows");
            group = root->AddComponent<HelpArrows>();
            group->customData = customData;
            arrows.push_back(s.CreateObject("first", root)->AddComponent<HelpArrow>());
            GameObject* hidden = s.CreateObject("hidden", root);
            hidden->SetActive(false);
            arrows.push_back(hidden->AddComponent<HelpArrow>());
            // The plain object in between proves that the search goes below direct children.
            GameObject* holder = s.CreateObject("holder", root);
            arrows.push_back(s.CreateObject("deep", holder)->AddComponent<HelpArrow>());
            elsewhere = s.CreateObject("elsewhere")->AddComponent<HelpArrow>();
            // The assigned list mixes an inactive arrow with one outside the group, neither of
            // which the group would collect by itself.
            if (customData)
                group->helpArrows = {arrows[1], elsewhere};
        });
        RunFrames(1);
    }

    // Unwraps the handles in list order; a destroyed arrow would appear as null.
    std::vector<HelpArrow*> Listed() const {
        std::vector<HelpArrow*> listed;
        for (const auto& arrow : group->helpArrows)
            listed.push_back(arrow.get());
        return listed;
    }

    HelpArrows* group = nullptr;
    // Index 0 is the direct child, 1 the hidden one and 2 the deeper one.
    std::vector<HelpArrow*> arrows;
    HelpArrow* elsewhere = nullptr;
};

TEST_F(HelpArrowsTest, WithoutCustomDataTheGroupListsItsActiveArrowsInHierarchyOrder) {
    BuildGroup(false);
    EXPECT_EQ(Listed(), (std::vector<HelpArrow*>{arrows[0], arrows[2]}));
}

TEST_F(HelpArrowsTest, WithCustomDataTheAssignedArrowsAreKeptEvenInactiveOnes) {
    BuildGroup(true);
    EXPECT_EQ(Listed(), (std::vector<HelpArrow*>{arrows[1], elsewhere}));
}

TEST_F(HelpArrowsTest, SetActiveArrowsSwitchesEveryListedArrowAndNoOther) {
    BuildGroup(true);
    group->SetActiveArrows(true);
    EXPECT_TRUE(arrows[1]->gameObject->activeSelf());
    EXPECT_TRUE(elsewhere->gameObject->activeSelf());
    group->SetActiveArrows(false);
    EXPECT_FALSE(arrows[1]->gameObject->activeSelf());
    EXPECT_FALSE(elsewhere->gameObject->activeSelf());
    // This arrow is below the group but not in its list, so switching the list off leaves it
    // visible.
    EXPECT_TRUE(arrows[0]->gameObject->activeSelf());
}

TEST_F(HelpArrowsTest, ADestroyedArrowIsSkipped) {
    BuildGroup(false);
    scene->Destroy(arrows[0]->gameObject);
    // After this frame the group's handle reads null, yet its entry stays in the list, so
    // SetActiveArrows has to step over it. The raw pointer in arrows is not cleared.
    RunFrames(1);
    group->SetActiveArrows(false);
    EXPECT_EQ(group->helpArrows.front().get(), nullptr);
    EXPECT_FALSE(arrows[2]->gameObject->activeSelf());
}

TEST_F(HelpArrowsTest, AnArrowShowsAndHidesItsObject) {
    BuildGroup(false);
    arrows[0]->SetActive(false);
    EXPECT_FALSE(arrows[0]->gameObject->activeSelf());
    arrows[0]->SetActive(true);
    EXPECT_TRUE(arrows[0]->gameObject->activeSelf());
}

}  // namespace

/*
 * Opens and closes menus through the shared MenusQueueController and watches which of them is
 * active. Open puts a menu in the queue, and the queue shows the next one on a later frame, once
 * the menu on screen has played its closing state and been hidden. The fixture builds three menus
 * with small hand-made animators; the third sits under a hidden parent, so it cannot become
 * visible.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "support/SceneFixture.h"
#include "ui/MenusQueueController.h"
#include "ui/UIMenu.h"

namespace {

// A queue and menus under one interface root; each menu's "Close" trigger leads to a closing state of
// `closeSeconds` that does not loop.
class MenusTest : public SceneFixture {
  protected:
    UIMenu* AddMenu(Scene& s, GameObject* parent, const char* name, float closeSeconds = 0.25f) {
        GameObject* object = s.CreateObject(name, parent);
        auto* animator = object->AddComponent<Animator>();
        animator->AddState(Animator::kBaseLayer, {"Shown", 1.0f, true});
        // At 60 frames a second the default 0.25 s lasts 15 frames, the least number the queue
        // test expects before the first menu is hidden.
        animator->AddState(Animator::kBaseLayer, {"Closing", closeSeconds, false});
        Animator::Transition close;
        close.from = "Shown";
        close.to = "Closing";
        close.duration = 0.0f;
        close.conditions.push_back({Animator::Condition::Mode::If, "Close"});
        animator->AddTransition(Animator::kBaseLayer, close);
        // The object is hidden before the UIMenu is added, so the menu starts out closed and off
        // screen.
        object->SetActive(false);
        return object->AddComponent<UIMenu>();
    }

    void BuildTwoMenus(float secondCloseSeconds = 0.25f) {
        Build([&](Scene& s) {
            GameObject* root = s.CreateObject("Interface");
            root->AddComponent<MenusQueueController>();
            first = AddMenu(s, root, "first");
            second = AddMenu(s, root, "second", secondCloseSeconds);
            hiddenParent = s.CreateObject("hiddenPanel", root);
            nested = AddMenu(s, hiddenParent, "nested");
            hiddenParent->SetActive(false);
        });
        RunFrames(1);
    }

    UIMenu* first = nullptr;
    UIMenu* second = nullptr;
    UIMenu* nested = nullptr;
    GameObject* hiddenParent = nullptr;
};

TEST_F(MenusTest, TwoMenusOpenedTogetherShowOneAfterTheOther) {
    BuildTwoMenus();
    first->Open();
    second->Open();
    first->Open();
    RunFrames(1);
    EXPECT_TRUE(first->gameObject->activeSelf());
    EXPECT_FALSE(second->gameObject->activeSelf());
    // The menu on screen has left the queue, so the one entry is the second menu; the repeated
    // Open of the first added nothing.
    EXPECT_EQ(MenusQueueController::instance->queue.size(), 1u) << "opening an open menu queues it once";

    first->Close();
    int framesUntilFirstHidden = 0;
    // The cap of 100 frames ends the loop if the menu never hides, so that the test fails instead
    // of hanging.
    while (first->gameObject->activeSelf() && framesUntilFirstHidden < 100) {
        EXPECT_FALSE(second->gameObject->activeSelf());
        RunFrames(1);
        ++framesUntilFirstHidden;
    }
    EXPECT_GE(framesUntilFirstHidden, 15) << "the closing animation plays to its end first";
    RunFrames(1);
    EXPECT_TRUE(second->gameObject->activeSelf()) << "the next menu shows once the first is hidden";
    EXPECT_EQ(first->state, UIMenu::State::Closed);
}

TEST_F(MenusTest, AMenuUnderAHiddenParentIsPassedOverAndDoesNotHoldTheQueue) {
    BuildTwoMenus();
    nested->Open();
    first->Open();
    RunFrames(1);
    EXPECT_TRUE(first->gameObject->activeSelf());
    EXPECT_TRUE(MenusQueueController::instance->queue.empty());
}

TEST_F(MenusTest, AMenuWhoseClosingNeverEndsKeepsHoldingTheQueue) {
    BuildTwoMenus();
    first->Open();
    second->Open();
    RunFrames(2);
    ASSERT_NE(first->anims, nullptr);
    first->anims->AddState(Animator::kBaseLayer, {"Stuck", 1.0f, false, 0.0f});  // frozen: never ends
    first->Close();
    // Played after Close, so it replaces the closing state that Close asked for, and the animator
    // never reaches an end.
    first->anims->Play("Stuck");
    // 300 frames are 5 s, twenty times the normal closing time, and the first menu must still
    // block the second.
    RunFrames(300);
    EXPECT_TRUE(first->gameObject->activeSelf());
    EXPECT_FALSE(second->gameObject->activeSelf());
}

}  // namespace

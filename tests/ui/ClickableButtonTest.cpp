/*
 * Exercises how a ClickableButton reacts to a press: listeners that fire at once, two lists that
 * fire after a delay, a haptic request, and a lock that all buttons share. The fixture builds two
 * buttons whose listeners count into one Fired record each, and the tests press them by invoking
 * the UIButton's onClick directly. Delays pass only while frames run, so counts are compared
 * before and after RunFrames.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/services/Haptics.h"
#include "platform/ui/UIButton.h"
#include "support/SceneFixture.h"
#include "ui/ClickableButton.h"

namespace {

struct Fired {
    int clicks = 0;
    int afterDelay = 0;
    int customAfterDelay = 0;
};

class ClickableButtonTest : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Input::Reset();
        Haptics::ResetRecord();
    }

    ClickableButton* AddButton(Scene& s, const char* name, Fired& fired) {
        GameObject* object = s.CreateObject(name);
        // Registered before the ClickableButton exists; it fails the test if any later press still
        // reaches it.
        object->AddComponent<UIButton>()->onClick.AddListener([] { FAIL() << "code listeners are removed"; });
        auto* button = object->AddComponent<ClickableButton>();
        button->delay = 0.5f;
        button->haptic = true;
        button->hapticType = Haptics::HapticTypes::LightImpact;
        button->OnClick.AddListener([&fired] { ++fired.clicks; });
        button->AfterDelay.AddListener([&fired] { ++fired.afterDelay; });
        button->customAfterDelay.AddListener([&fired] {
            // afterDelay has already been raised when this list runs, so the first firing compares
            // 0 with 1 - 1.
            EXPECT_EQ(fired.customAfterDelay, fired.afterDelay - 1) << "the custom list fires second";
            ++fired.customAfterDelay;
        });
        return button;
    }

    void BuildTwoButtons() {
        Build([&](Scene& s) {
            buy = AddButton(s, "buy", buyFired);
            close = AddButton(s, "close", closeFired);
        });
        RunFrames(1);
    }

    static void Press(ClickableButton* button) { button->butt->onClick.Invoke(); }

    ClickableButton* buy = nullptr;
    ClickableButton* close = nullptr;
    Fired buyFired;
    Fired closeFired;
};

TEST_F(ClickableButtonTest, APressFiresAtOnceAndAfterItsDelayAndLocksEveryButtonMeanwhile) {
    BuildTwoButtons();
    Press(buy);
    EXPECT_EQ(buyFired.clicks, 1);
    EXPECT_EQ(Haptics::RequestCount(Haptics::HapticTypes::LightImpact), 1);
    Press(buy);
    Press(close);
    EXPECT_EQ(buyFired.clicks, 1);
    EXPECT_EQ(closeFired.clicks, 0) << "the lock is shared by every clickable button";
    // At 60 frames a second, 20 frames are about 0.33 s, short of the 0.5 s delay; the next 20
    // bring it to about 0.67 s, past it.
    RunFrames(20);
    EXPECT_EQ(buyFired.afterDelay, 0);
    RunFrames(20);
    EXPECT_EQ(buyFired.afterDelay, 1);
    EXPECT_EQ(buyFired.customAfterDelay, 1);
    Press(close);
    EXPECT_EQ(closeFired.clicks, 1) << "free again once the delay has passed";
}

TEST_F(ClickableButtonTest, TwoFingersOnTheScreenFireNothing) {
    BuildTwoButtons();
    Input::SetTouchCount(2);
    Press(buy);
    EXPECT_EQ(buyFired.clicks, 0);
    Input::SetTouchCount(1);
    Press(buy);
    EXPECT_EQ(buyFired.clicks, 1);
}

TEST_F(ClickableButtonTest, AButtonOnAHiddenObjectFiresOnlyItsClickAndTakesNoLock) {
    BuildTwoButtons();
    buy->gameObject->SetActive(false);
    buy->OnClickFunc();
    EXPECT_EQ(buyFired.clicks, 1);
    Press(close);
    EXPECT_EQ(closeFired.clicks, 1) << "no lock was taken";
    RunFrames(60);
    EXPECT_EQ(buyFired.afterDelay, 0);
}

TEST_F(ClickableButtonTest, ShowingOrHidingAnyButtonFreesTheLock) {
    BuildTwoButtons();
    Press(buy);
    // No frame has run since the press, so buy's delay is still pending and only this toggle of
    // the other button can have freed the lock.
    close->SetEnabled(false);
    close->SetEnabled(true);
    Press(close);
    EXPECT_EQ(closeFired.clicks, 1);
}

}  // namespace

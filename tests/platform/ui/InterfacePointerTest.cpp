/*
 * Checks who gets a pointer press: the interface or the play area behind it. PointerDown returns
 * true when an interface element takes the press, and the release that follows belongs to
 * whichever side took it, even if it happens elsewhere. Presses left to the play area show up in
 * the static Input state, so tests read Input for that side and the clicks counter for the button.
 * A click needs both press and release on the button or a child of it.
 */
#include <gtest/gtest.h>

#include "platform/application/Screen.h"
#include "platform/input/Input.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InterfacePointer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "support/SceneFixture.h"

namespace {

// A 540 x 960 screen whose canvas has a 100 x 100 button at (50, 50)-(150, 150) and a
// raycast-blocking panel at (300, 50)-(500, 150).
class InterfacePointerRouting : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Input is static, so a held press or a position left by an earlier test would otherwise
        // show up in this one.
        Input::Reset();
        Screen::width = 540;
        Screen::height = 960;
        Build([this](Scene& built) {
            canvas = built.CreateObject("Canvas");
            canvas->AddComponent<Canvas>();
            buttonObject = Box(built, canvas, "Button", {50.0f, 50.0f}, {100.0f, 100.0f});
            button = buttonObject->AddComponent<UIButton>();
            button->onClick.AddListener([this] { ++clicks; });
            panel = Box(built, canvas, "Panel", {300.0f, 50.0f}, {200.0f, 100.0f})->AddComponent<UIImage>();
        });
    }
    void TearDown() override {
        SceneFixture::TearDown();
        Input::Reset();
    }

    static GameObject* Box(Scene& built, GameObject* parent, const char* name, glm::vec2 topLeft,
                           glm::vec2 size) {
        GameObject* object = built.CreateObject(name, parent);
        auto* rect = object->AddComponent<UIRect>();
        // With anchor and pivot both at the top left, topLeft is the offset from the parent's
        // corner. Directly on the canvas, at a scale of 1, it is also the screen position.
        rect->Anchor({0.0f, 0.0f}, size, topLeft);
        rect->pivot = {0.0f, 0.0f};
        return object;
    }

    // A press and a release at the same point, with a frame between.
    void Tap(glm::vec2 point) {
        InterfacePointer::PointerDown(*scene, point);
        RunFrames(1);
        InterfacePointer::PointerUp(*scene, point);
        RunFrames(1);
    }

    GameObject* canvas = nullptr;
    GameObject* buttonObject = nullptr;
    UIButton* button = nullptr;
    UIImage* panel = nullptr;
    int clicks = 0;
};

TEST_F(InterfacePointerRouting, APressOnAButtonClicksItAndNeverReachesThePlayArea) {
    EXPECT_TRUE(InterfacePointer::PointerDown(*scene, {100.0f, 100.0f}));
    RunFrames(1);
    // Read after a frame has run, so a press that had slipped through to the play area would be
    // visible by now.
    EXPECT_FALSE(Input::pointerHeld());
    EXPECT_FALSE(Input::pointerPressedThisFrame());
    EXPECT_TRUE(button->isPressed());
    // Still inside the button, which ends at x = 150, so the release there counts as a click.
    InterfacePointer::PointerMove(*scene, {110.0f, 100.0f});
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(0.0f)) << "moves of a captured press stay in the interface";
    InterfacePointer::PointerUp(*scene, {110.0f, 100.0f});
    RunFrames(1);
    EXPECT_FALSE(Input::pointerReleasedThisFrame());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isPressed());
}

TEST_F(InterfacePointerRouting, APressElsewhereGoesToThePlayArea) {
    EXPECT_FALSE(InterfacePointer::PointerDown(*scene, {270.0f, 600.0f}));
    RunFrames(1);
    EXPECT_TRUE(Input::pointerHeld());
    EXPECT_TRUE(Input::pointerPressedThisFrame());
    // This point is on the button, but the press began outside it at (270, 600), so the move and
    // the release still go to the play area and nothing is clicked.
    InterfacePointer::PointerMove(*scene, {100.0f, 100.0f});
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(100.0f, 100.0f)) << "a joystick drag may pass over buttons";
    InterfacePointer::PointerUp(*scene, {100.0f, 100.0f});
    RunFrames(1);
    EXPECT_TRUE(Input::pointerReleasedThisFrame());
    EXPECT_EQ(clicks, 0);
}

TEST_F(InterfacePointerRouting, AnImageThatBlocksTakesThePressWithoutClicking) {
    // The panel is a plain image with no button, so it takes the press and the release but has
    // nothing to fire.
    EXPECT_TRUE(InterfacePointer::PointerDown(*scene, {400.0f, 100.0f}));
    InterfacePointer::PointerUp(*scene, {400.0f, 100.0f});
    RunFrames(1);
    EXPECT_FALSE(Input::pointerHeld());
    EXPECT_FALSE(Input::pointerReleasedThisFrame());
    EXPECT_EQ(clicks, 0);
}

TEST_F(InterfacePointerRouting, ReleasingOffTheButtonDoesNotClick) {
    InterfacePointer::PointerDown(*scene, {100.0f, 100.0f});
    // There is no element at this point, yet the press was captured, so the release does not pass
    // on to Input either.
    InterfacePointer::PointerUp(*scene, {270.0f, 600.0f});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(Input::pointerHeld()) << "the release belongs to the interface's press";
}

TEST_F(InterfacePointerRouting, PassThroughImagesAndGroupsLetThePressThrough) {
    panel->raycastTarget = false;
    EXPECT_FALSE(InterfacePointer::PointerDown(*scene, {400.0f, 100.0f}));
    // Ends the first press before the second one starts, so the two checks stay apart.
    InterfacePointer::PointerUp(*scene, {400.0f, 100.0f});
    // The group sits on the button's own object and lets presses through, although the button
    // itself is unchanged.
    buttonObject->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_FALSE(InterfacePointer::PointerDown(*scene, {100.0f, 100.0f}));
    InterfacePointer::PointerUp(*scene, {100.0f, 100.0f});
    EXPECT_EQ(clicks, 0);
}

TEST_F(InterfacePointerRouting, LockedButtonsStillTakeThePressButFireNothing) {
    button->interactable = false;
    Tap({100.0f, 100.0f});
    EXPECT_EQ(clicks, 0);
    button->interactable = true;
    // The button is unlocked again and is now held back by a group on its parent: the button and
    // the group above it must both allow interaction.
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    Tap({100.0f, 100.0f});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(Input::pointerHeld());
}

TEST_F(InterfacePointerRouting, TheTopMostElementWins) {
    // Covers (0, 0) to (200, 200) and with it the whole button. Added as the canvas's last child,
    // it is drawn last and is therefore hit first.
    Box(*scene, canvas, "Cover", {0.0f, 0.0f}, {200.0f, 200.0f})->AddComponent<UIImage>();
    Tap({100.0f, 100.0f});
    EXPECT_EQ(clicks, 0) << "drawn after the button, the cover is on top";
}

TEST_F(InterfacePointerRouting, HiddenInterfaceTakesNothing) {
    canvas->SetActive(false);
    // The same point hits the button in other tests; with the canvas hidden, the press falls
    // through to the play area.
    EXPECT_FALSE(InterfacePointer::PointerDown(*scene, {100.0f, 100.0f}));
    RunFrames(1);
    EXPECT_TRUE(Input::pointerHeld());
}

TEST_F(InterfacePointerRouting, AClickOnAChildOfTheButtonCounts) {
    // The offset is relative to the button, so the icon covers (60, 60) to (80, 80) on screen and
    // the tap at (65, 65) lands on it. The icon has no button of its own, so the click has to
    // reach the one on its parent.
    Box(*scene, buttonObject, "Icon", {10.0f, 10.0f}, {20.0f, 20.0f})->AddComponent<UIImage>();
    Tap({65.0f, 65.0f});
    EXPECT_EQ(clicks, 1);
}

}  // namespace

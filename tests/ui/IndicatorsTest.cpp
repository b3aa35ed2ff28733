/*
 * Places targets around a fixed camera and compares where the indicator ring puts their arrows,
 * how the arrows are turned and how they fade. The fixture fixes the screen size, builds a ring
 * that has a template for the Chest kind only, and creates one indicator for one target. A test
 * then moves the target or the player and runs a frame before it reads the indicator's rect or
 * canvas group, since the ring updates them frame by frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/application/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIRect.h"
#include "player/PlayerController.h"
#include "support/SceneFixture.h"
#include "ui/UIIndicator.h"
#include "ui/UIIndicatorsController.h"

namespace {

using IndicatorType = UIIndicatorsController::IndicatorType;

// A camera at the origin looking along +z on a 500 x 1000 screen (no canvas: one unit is one pixel),
// the character at the origin, and a ring at 80% of the way to the screen's edges.
class IndicatorsTest : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The screen size is static and outlives the scene, so it is saved here and put back in
        // TearDown; otherwise later tests would run on a 500 x 1000 screen.
        savedScreen = {Screen::width, Screen::height};
        Screen::width = 500;
        Screen::height = 1000;
    }
    void TearDown() override {
        SceneFixture::TearDown();
        Screen::width = savedScreen.x;
        Screen::height = savedScreen.y;
    }

    void BuildRing() {
        Build([&](Scene& s) {
            s.CreateObject("Camera")->AddComponent<Camera>();
            player = s.CreateObject("Player")->AddComponent<PlayerController>();
            target = s.CreateObject("Chest");
            GameObject* ringObject = s.CreateObject("Indicators");
            ring = ringObject->AddComponent<UIIndicatorsController>();
            ring->fadeDistanceRange = {4.0f, 10.0f};
            // The template needs all three components: the tests read the rect for position and
            // rotation and the canvas group for the alpha.
            ring->indicators.push_back({IndicatorType::Chest, Prefab([](Scene& scene, GameObject* parent) {
                                            GameObject* arrow = scene.CreateObject("ChestIndicator", parent);
                                            arrow->AddComponent<UIRect>();
                                            arrow->AddComponent<CanvasGroup>();
                                            arrow->AddComponent<UIIndicator>();
                                            return arrow;
                                        })});
        });
        indicator = ring->CreateNewIndicator(IndicatorType::Chest, target);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(indicator, nullptr);
    }

    glm::ivec2 savedScreen{0};
    PlayerController* player = nullptr;
    GameObject* target = nullptr;
    UIIndicatorsController* ring = nullptr;
    UIIndicator* indicator = nullptr;
};

TEST_F(IndicatorsTest, ArrowsStandOnTheRingInTheTargetsDirectionPointingOutwards) {
    BuildRing();
    struct Case {
        glm::vec3 target;
        glm::vec2 anchored;  // expected, pixels from the centre, y down
        float rotation;      // degrees clockwise
    };
    // The radii follow from the screen: 0.8 x 250 = 200 pixels to the sides and 0.8 x 500 = 400 to
    // the top and bottom. As y points down, a target above the camera is expected at -400.
    const Case cases[] = {
        {{10.0f, 0.0f, 20.0f}, {200.0f, 0.0f}, 90.0f},     // right: the side radius
        {{-10.0f, 0.0f, 20.0f}, {-200.0f, 0.0f}, 270.0f},  // left
        {{0.0f, 10.0f, 20.0f}, {0.0f, -400.0f}, 0.0f},     // up: the top radius
        {{0.0f, -1.0f, 20.0f},
         {0.0f, 400.0f},
         180.0f},  // on screen, just below the centre: still on the ring
        {{10.0f, 0.0f, -20.0f}, {200.0f, 0.0f}, 90.0f},  // behind and to the right: still to the right
    };
    for (const Case& c : cases) {
        target->transform.SetPosition(c.target);
        RunFrames(1);
        const UIRect* rect = indicator->rectTransform;
        EXPECT_NEAR(rect->anchoredPosition.x, c.anchored.x, 0.5f)
            << c.target.x << "," << c.target.y << "," << c.target.z;
        EXPECT_NEAR(rect->anchoredPosition.y, c.anchored.y, 0.5f)
            << c.target.x << "," << c.target.y << "," << c.target.z;
        // The remainder compares angles modulo a full turn, so -90 and 270 degrees count as the
        // same rotation.
        EXPECT_NEAR(std::remainder(rect->rotation - c.rotation, 360.0f), 0.0f, 0.01f)
            << c.target.x << "," << c.target.y;
    }
}

TEST_F(IndicatorsTest, TheFadeRangeMovesOutTowardsATallScreensTopAndALatchClearsWhenShownAgain) {
    BuildRing();
    // With the shift of 21 the range 4..10 becomes 25..31, and a distance of 28 gives (28 - 25) /
    // 6 = 0.5. The small z keeps the target just in front of the camera.
    target->transform.SetPosition({0.0f, 28.0f, 0.01f});  // straight up: shift (10 - 4) x 2 x 1 x 1.75 = 21
    RunFrames(1);
    EXPECT_NEAR(indicator->canvasGroup->alpha, 0.5f, 0.01f) << "28 lies half-way through 25..31";
    player->transform().SetPosition({0.0f, 26.0f, 0.0f});  // 2 from the target: near, latched at 0
    RunFrames(1);
    EXPECT_FLOAT_EQ(indicator->canvasGroup->alpha, 0.0f);
    // A value the ring would not write by itself: if it still stands after a frame, the ring has
    // left the alpha alone.
    indicator->canvasGroup->alpha = 0.7f;
    RunFrames(1);
    EXPECT_FLOAT_EQ(indicator->canvasGroup->alpha, 0.7f) << "latched: nothing is written";
    indicator->SetActive(false);
    indicator->SetActive(true);
    RunFrames(1);
    EXPECT_FLOAT_EQ(indicator->canvasGroup->alpha, 0.0f) << "showing it again starts the fade afresh";
}

TEST_F(IndicatorsTest, ArrowsOfTargetsInOneDirectionStandApartOnTheRing) {
    BuildRing();
    GameObject* second = scene->CreateObject("Shop");
    UIIndicator* other = ring->CreateNewIndicator(IndicatorType::Chest, second);
    target->transform.SetPosition({-10.0f, 0.0f, 20.0f});
    // Both targets have x / z = -0.5, so without spreading the two arrows would land on the same
    // spot at the left.
    second->transform.SetPosition({-12.0f, 0.0f, 24.0f});  // the same direction, further off
    RunFrames(1);
    const glm::vec2 a = indicator->rectTransform->anchoredPosition;
    const glm::vec2 b = other->rectTransform->anchoredPosition;
    // The spacing is measured in a straight line between the two arrows, with one pixel of
    // tolerance.
    EXPECT_GE(glm::distance(a, b), ring->arrowSpacing - 1.0f);
    EXPECT_NEAR((a.y + b.y) / 2.0f, 0.0f, 1.0f) << "about where both pointed: straight left";
    EXPECT_LT(a.x, 0.0f);
    EXPECT_LT(b.x, 0.0f);

    // With the second target off to the right the arrows no longer crowd each other, so the first
    // has to return to its true place.
    second->transform.SetPosition({10.0f, 0.0f, 20.0f});
    RunFrames(1);
    EXPECT_NEAR(indicator->rectTransform->anchoredPosition.y, 0.0f, 0.5f) << "alone again, it points true";
}

TEST_F(IndicatorsTest, AnIndicatorOfAKindWithoutATemplateIsNotMade) {
    BuildRing();
    EXPECT_EQ(ring->CreateNewIndicator(IndicatorType::HatsUpgrade, target), nullptr);
    // The addresses are compared, so the lookup has to return the list's own entry and not a copy.
    EXPECT_EQ(ring->GetIndicatorByType(IndicatorType::Chest), &ring->indicators.front());
}

}  // namespace

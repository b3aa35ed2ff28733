/*
 * Checks how interface rectangles are placed: from anchors, pivot, position and size within a
 * parent, through the canvas scale, to screen pixels and back. Tests fill in the fields of UIRect
 * inside a Build callback and then ask the component for its rect, placement or position. The
 * scale comes from the static Screen size, so a test that needs another size sets it before
 * building. The last test turns to InterfaceLayout, which gathers the visible images of a whole
 * scene in drawing order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/application/Screen.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InterfaceLayout.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "support/SceneFixture.h"

namespace {

class InterfaceLayoutFixture : public SceneFixture {
  protected:
    void SetScreen(int width, int height) {
        Screen::width = width;
        Screen::height = height;
    }
    void TearDown() override {
        SceneFixture::TearDown();
        // Screen is static and outlives the test, so without this a size such as 1080 x 1920 would
        // carry over into tests that count on a scale of 1.
        SetScreen(540, 960);
    }

    // A canvas holding one parent rectangle (200 x 100 at the canvas's top-left, unless changed) and a
    // child rectangle in it.
    void BuildParentAndChild(const std::function<void(UIRect&)>& setParent,
                             const std::function<void(UIRect&)>& setChild) {
        Build([&](Scene& built) {
            GameObject* canvas = built.CreateObject("Canvas");
            canvas->AddComponent<Canvas>();
            GameObject* parentObject = built.CreateObject("Parent", canvas);
            parent = parentObject->AddComponent<UIRect>();
            parent->Anchor({0.0f, 0.0f}, {200.0f, 100.0f});
            parent->pivot = {0.0f, 0.0f};
            // Runs after the defaults are set, so a test changes just the fields it cares about.
            setParent(*parent);
            child = built.CreateObject("Child", parentObject)->AddComponent<UIRect>();
            setChild(*child);
        });
    }

    UIRect* parent = nullptr;
    UIRect* child = nullptr;
};

struct LayoutCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // in the parent's frame: the parent is (0, 0) to (200, 100)
};

// WithParamInterface adds the parameter to a fixture that already has a test base; TestWithParam
// would bring in a second one.
class InterfaceLayoutPlaces : public InterfaceLayoutFixture,
                              public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(InterfaceLayoutPlaces, ChildInParent) {
    const LayoutCase& c = GetParam();
    BuildParentAndChild([](UIRect&) {},
                        [&](UIRect& rect) {
                            rect.anchorMin = c.anchorMin;
                            rect.anchorMax = c.anchorMax;
                            rect.pivot = c.pivot;
                            rect.anchoredPosition = c.anchoredPosition;
                            rect.sizeDelta = c.sizeDelta;
                        });
    // The size is the anchors' span of the parent plus sizeDelta. The pivot lands between the
    // anchors, at the fraction the pivot itself gives, moved by anchoredPosition; min is that
    // point less pivot times size.
    const Rect placed = child->rect();
    EXPECT_NEAR(placed.min.x, c.expected.min.x, 1e-4f);
    EXPECT_NEAR(placed.min.y, c.expected.min.y, 1e-4f);
    EXPECT_NEAR(placed.size.x, c.expected.size.x, 1e-4f);
    EXPECT_NEAR(placed.size.y, c.expected.size.y, 1e-4f);
}

// BottomRightPivotAtCorner: the anchor (200, 100) moved by (-10, -5) is (190, 95), and less the
// full size of 40 x 20 that gives (150, 75). StretchedWithInset: 200 - 20 = 180 wide and centred
// on 100, so x starts at 10. NegativeSizeIsZero: 200 - 300 would be -100 wide and is held at 0,
// still centred on (100, 50).
INSTANTIATE_TEST_SUITE_P(
    Cases, InterfaceLayoutPlaces,
    ::testing::Values(
        LayoutCase{
            "CentredPoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {{80, 40}, {40, 20}}},
        LayoutCase{"TopLeftPivotAtCorner", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {40, 20}, {{10, 5}, {40, 20}}},
        LayoutCase{
            "BottomRightPivotAtCorner", {1, 1}, {1, 1}, {1, 1}, {-10, -5}, {40, 20}, {{150, 75}, {40, 20}}},
        LayoutCase{
            "StretchedWithInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {{10, 5}, {180, 90}}},
        LayoutCase{"TopStripe", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 30}, {{0, 0}, {200, 30}}},
        LayoutCase{"StretchedPivotShifts", {0, 0}, {1, 1}, {0, 0}, {5, 5}, {0, 0}, {{5, 5}, {200, 100}}},
        LayoutCase{
            "NegativeSizeIsZero", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-300, -300}, {{100, 50}, {0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ScalingCase {
    const char* name;
    int width, height;
    // Screen height divided by the reference height of 960; the width plays no part.
    float scale;
    glm::vec2 topRightCorner;  // screen pixels of a 100 x 50 box tied to the canvas's top-right corner
};

class InterfaceLayoutScales : public InterfaceLayoutFixture,
                              public ::testing::WithParamInterface<ScalingCase> {};

TEST_P(InterfaceLayoutScales, ByScreenHeight) {
    const ScalingCase& c = GetParam();
    // Must come before Build and the checks, since the canvas is measured against this size.
    SetScreen(c.width, c.height);
    Canvas* canvas = nullptr;
    UIRect* box = nullptr;
    Build([&](Scene& built) {
        GameObject* root = built.CreateObject("Canvas");
        canvas = root->AddComponent<Canvas>();
        box = built.CreateObject("Box", root)->AddComponent<UIRect>();
        // Anchor and pivot are both the top right corner, so that corner of the box has to stay on
        // the screen's corner at each scale.
        box->Anchor({1.0f, 0.0f}, {100.0f, 50.0f});
        box->pivot = {1.0f, 0.0f};
    });
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
    EXPECT_NEAR(canvas->rootPlacement().rect.size.y, 960.0f, 1e-3f) << "the reference height always fits";
    const UIPlacement placed = box->placement();
    const glm::vec2 corner = placed.ToScreen({placed.rect.max().x, placed.rect.min.y});
    EXPECT_NEAR(corner.x, c.topRightCorner.x, 1e-2f);
    EXPECT_NEAR(corner.y, c.topRightCorner.y, 1e-2f);
    // The lower edge lies 50 units down, so at a scale of 2.5 it is at pixel 125.
    EXPECT_NEAR(placed.ToScreen(placed.rect.max()).y, 50.0f * c.scale, 1e-2f);
}

// PhoneDouble and TallPhone share a width of 1080 but scale by 1920 / 960 = 2 and 2400 / 960 =
// 2.5. Landscape is wider than it is high and still follows its height: 1080 / 960 = 1.125.
INSTANTIATE_TEST_SUITE_P(Screens, InterfaceLayoutScales,
                         ::testing::Values(ScalingCase{"Reference", 540, 960, 1.0f, {540, 0}},
                                           ScalingCase{"PhoneDouble", 1080, 1920, 2.0f, {1080, 0}},
                                           ScalingCase{"TallPhone", 1080, 2400, 2.5f, {1080, 0}},
                                           ScalingCase{"Landscape", 1920, 1080, 1.125f, {1920, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterfaceLayoutFixture, RotationAndScaleTurnAboutThePivotAndCarryToChildren) {
    BuildParentAndChild(
        [](UIRect& rect) {
            // With its centre as pivot, placed at (100, 50), the parent would cover the same area
            // as by default if it were not turned and scaled.
            rect.pivot = {0.5f, 0.5f};
            rect.anchoredPosition = {100.0f, 50.0f};
            rect.rotation = 90.0f;
            rect.scale = {2.0f, 2.0f};
        },
        [](UIRect& rect) {
            // Has no size, so the child's own pivot cannot shift the point being checked.
            rect.Anchor({1.0f, 0.5f}, {0.0f, 0.0f});
        });
    EXPECT_NEAR(glm::distance(parent->position(), glm::vec2(100.0f, 50.0f)), 0.0f, 1e-3f);
    // The parent's right edge middle is 100 units right of its pivot; turned a quarter clockwise on a
    // y-down screen and doubled, it lands 200 pixels below.
    EXPECT_NEAR(glm::distance(child->position(), glm::vec2(100.0f, 250.0f)), 0.0f, 1e-3f);
}

TEST_F(InterfaceLayoutFixture, SetPositionPutsThePivotOnAScreenPoint) {
    // A canvas scale of 2 and a turned parent mean that SetPosition has to undo both to get from
    // pixels to an anchored position.
    SetScreen(1080, 1920);
    BuildParentAndChild([](UIRect& rect) { rect.rotation = 30.0f; },
                        [](UIRect& rect) {
                            rect.Anchor({0.5f, 0.5f}, {20, 20});
                        });
    child->SetPosition({333.0f, 444.0f});
    EXPECT_NEAR(glm::distance(child->position(), glm::vec2(333.0f, 444.0f)), 0.0f, 1e-2f);
    EXPECT_TRUE(child->ContainsScreenPoint({333.0f, 444.0f}));
    // 20 x 20 units are 40 x 40 pixels here, with a diagonal of about 57, so a point 60 pixels
    // from the pivot is outside however the box is turned.
    EXPECT_FALSE(child->ContainsScreenPoint({333.0f + 60.0f, 444.0f}));
}

TEST_F(InterfaceLayoutFixture, ZeroScaleAndNoCanvasDoNotBreakIt) {
    BuildParentAndChild(
        [](UIRect& rect) {
            // Shrinks everything under the parent to one point, so a screen point has no matching
            // local point. SetPosition must still leave a finite number, not the result of a
            // division by zero.
            rect.scale = {0.0f, 0.0f};
        },
        [](UIRect& rect) { rect.Stretch(); });
    EXPECT_FALSE(child->ContainsScreenPoint({10.0f, 10.0f}));
    child->SetPosition({5.0f, 5.0f});
    EXPECT_TRUE(std::isfinite(child->anchoredPosition.x));

    UIRect* loose = nullptr;
    Build([&](Scene& built) { loose = built.CreateObject("Loose")->AddComponent<UIRect>(); });
    loose->Stretch();
    EXPECT_EQ(loose->rect().size, glm::vec2(540.0f, 960.0f)) << "without a canvas: the screen in pixels";
}

TEST_F(InterfaceLayoutFixture, LayoutOrdersCanvasesAndSkipsHiddenParts) {
    Build([&](Scene& built) {
        GameObject* front = built.CreateObject("Front");
        // Front is built first yet must come out last: the list runs from back to front, and a
        // higher sortingOrder outweighs the order of creation.
        front->AddComponent<Canvas>()->sortingOrder = 5;
        built.CreateObject("FrontImage", front)->AddComponent<UIImage>();
        GameObject* back = built.CreateObject("Back");
        back->AddComponent<Canvas>();
        built.CreateObject("BackImage", back)->AddComponent<UIImage>();
        GameObject* hidden = built.CreateObject("Hidden", back);
        hidden->AddComponent<UIImage>();
        // SetActive hides a whole object, while SetEnabled below turns off a single component.
        // Either one keeps its image out of the list, so two of the four images remain.
        hidden->SetActive(false);
        built.CreateObject("Disabled", back)->AddComponent<UIImage>()->SetEnabled(false);
    });
    InterfaceLayout layout;
    layout.Build(*scene);
    ASSERT_EQ(layout.elements().size(), 2u);
    EXPECT_EQ(layout.elements()[0].object->name, "BackImage");
    EXPECT_EQ(layout.elements()[1].object->name, "FrontImage");
}

}  // namespace

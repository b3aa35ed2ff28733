/*
 * Checks how pointer events that arrive between frames become the pressed, released and held
 * states a game reads in Update. A test sends events straight to Input, runs frames, and compares
 * the recorder's one entry per frame with the expected list. Input is reached through static calls
 * and is not part of the scene, so the fixture resets it before and after each test.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/Scene.h"
#include "support/SceneFixture.h"

namespace {

struct PointerFrame {
    bool pressed;
    bool released;
    bool held;
    // Lets EXPECT_EQ compare whole vectors of frames.
    bool operator==(const PointerFrame&) const = default;
};

// Notes what the pointer looked like to the game in each frame.
class PointerRecorder : public Component {
  public:
    std::vector<PointerFrame> frames;
    void Update() override {
        frames.push_back(
            {Input::pointerPressedThisFrame(), Input::pointerReleasedThisFrame(), Input::pointerHeld()});
    }
};

class InputTest : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Input::Reset();
        Build([this](Scene& scene) {
            recorder = scene.CreateObject("Recorder")->AddComponent<PointerRecorder>();
        });
    }
    void TearDown() override {
        Input::Reset();
        SceneFixture::TearDown();
    }

    PointerRecorder* recorder = nullptr;
};

TEST_F(InputTest, PressAndReleaseEdgesLastOneFrameEach) {
    Input::PointerDown({100, 200});
    RunFrames(3);
    Input::PointerUp({100, 200});
    RunFrames(2);
    const std::vector<PointerFrame> expected = {{true, false, true},
                                                {false, false, true},
                                                {false, false, true},
                                                {false, true, false},
                                                {false, false, false}};
    EXPECT_EQ(recorder->frames, expected);
}

TEST_F(InputTest, TapBetweenTwoFramesShowsBothEdgesInOneFrame) {
    Input::PointerDown({10, 10});
    // The release comes before any frame has read the press, so held is already false while both
    // edges are kept for that frame.
    Input::PointerUp({12, 10});
    RunFrames(2);
    const std::vector<PointerFrame> expected = {{true, true, false}, {false, false, false}};
    EXPECT_EQ(recorder->frames, expected);
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(12, 10));
}

TEST_F(InputTest, EdgesAreTheSameWhenTheRunnerBeginsEachFrame) {
    Input::BeginFrame();
    Input::PointerDown({5, 5});
    RunFrames(1);
    // The press came after the first explicit BeginFrame() and must survive into the next Update;
    // by the frame after this second call the edge must be gone, but not the hold.
    Input::BeginFrame();
    RunFrames(1);
    const std::vector<PointerFrame> expected = {{true, false, true}, {false, false, true}};
    EXPECT_EQ(recorder->frames, expected);
}

TEST_F(InputTest, ReleaseWithoutPressIsNoEdge) {
    Input::PointerUp({5, 5});
    RunFrames(1);
    ASSERT_EQ(recorder->frames.size(), 1u);
    EXPECT_FALSE(recorder->frames[0].released);
}

TEST_F(InputTest, MovesFollowThePointerAndNonFinitePositionsAreIgnored) {
    Input::PointerDown({100, 100});
    Input::PointerMove({140, 90});
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(140, 90));
    // A bad x rejects the whole position: y stays 90 and does not become 3.
    Input::PointerMove({std::numeric_limits<float>::quiet_NaN(), 3});
    Input::PointerMove({std::numeric_limits<float>::infinity(), 3});
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(140, 90));
}

TEST_F(InputTest, BeginFrameDropsEdgesLeftFromBeforeAClockReset) {
    RunFrames(4);
    Input::PointerDown({1, 1});
    Input::PointerUp({1, 1});
    Time::Reset();
    Input::BeginFrame();
    recorder->frames.clear();
    // Six frames run past the four counted before the reset, so an edge remembered by its old
    // frame number would show up on the way.
    RunFrames(6);
    const std::vector<PointerFrame> expected(6, PointerFrame{false, false, false});
    EXPECT_EQ(recorder->frames, expected);
}

TEST(InputKeyboardTest, DirectionIsClampedAndBadAxesReadAsZero) {
    Input::SetKeyboardDirection({1, -1});
    EXPECT_EQ(Input::keyboardDirection(), glm::vec2(1, -1));
    // Each axis is handled by itself: 4 is cut to 1, and the NaN beside it reads as 0. The
    // diagonal (1, -1) above is kept as it is and not shortened to unit length.
    Input::SetKeyboardDirection({4, std::numeric_limits<float>::quiet_NaN()});
    EXPECT_EQ(Input::keyboardDirection(), glm::vec2(1, 0));
    Input::Reset();
    EXPECT_EQ(Input::keyboardDirection(), glm::vec2(0, 0));
}

}  // namespace

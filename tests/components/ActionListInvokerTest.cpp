/*
 * Runs a three-entry action list in a scene and records the frame in which each listener fires, so
 * that the delays are checked to the exact frame and not within a tolerance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "components/ActionListInvoker.h"
#include "platform/objects/GameObject.h"
#include "support/SceneFixture.h"

namespace {

class ActionListInvokerTest : public SceneFixture {};

// Delays add up along the list: 0, 1 and 0.5 fire at 0, 1 and 1.5 seconds, then the run completes.
TEST_F(ActionListInvokerTest, FiresEachActionAfterItsDelayFromThePreviousOne) {
    ActionListInvoker* invoker = nullptr;
    std::vector<std::pair<int, int64_t>> fired;  // action, frame
    Build([&](Scene& s) {
        invoker = s.CreateObject("Invoker")->AddComponent<ActionListInvoker>();
        invoker->actionToInvokes.resize(3);
        const float delays[] = {0.0f, 1.0f, 0.5f};
        for (int i = 0; i < 3; ++i) {
            invoker->actionToInvokes[static_cast<size_t>(i)].delay = delays[i];
            // The index is captured by value because the loop variable changes, while the record
            // is captured by reference so that all listeners share it.
            invoker->actionToInvokes[static_cast<size_t>(i)].action.AddListener(
                [&fired, i] { fired.emplace_back(i, Time::frameCount()); });
        }
    });
    RunFrames(1);
    bool completed = false;
    invoker->BeginActions([&] { completed = true; });
    RunFrames(120);
    // One frame has run before the list begins, so the entry without delay fires in frame 1. At 60
    // frames a second the others follow in frames 61 and 91.
    const int64_t start = 1;
    EXPECT_EQ(fired, (std::vector<std::pair<int, int64_t>>{{0, start}, {1, start + 60}, {2, start + 90}}));
    EXPECT_TRUE(completed);
}

}  // namespace

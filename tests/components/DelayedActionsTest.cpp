/*
 * Checks four components that act after a delay or with a time offset: an action list, a
 * self-hiding object, a self-destroying object and an animation that starts part way through. The
 * tests run frames at 60 a second and look just before and just after the moment in question, so a
 * timer that runs early or late fails.
 */
#include <gtest/gtest.h>

#include <vector>

#include "components/ActionListInvoker.h"
#include "components/AnimStartDelayed.h"
#include "components/DelayDestroy.h"
#include "components/DelayDisable.h"
#include "platform/animation/Animator.h"
#include "support/SceneFixture.h"

namespace {

class DelayedActionsTest : public SceneFixture {};

TEST_F(DelayedActionsTest, AnActionListFiresEachEntryAfterTheDelaysBeforeItThenCompletes) {
    ActionListInvoker* invoker = nullptr;
    Build([&](Scene& s) { invoker = s.CreateObject("invoker")->AddComponent<ActionListInvoker>(); });
    std::vector<std::pair<int, double>> fired;
    for (float delay : {0.0f, 1.0f, 0.5f}) {
        ActionListInvoker::ActionToInvoke entry;
        entry.delay = delay;
        // Taken before the entry is added, so it equals the position the entry is about to get.
        const int index = static_cast<int>(invoker->actionToInvokes.size());
        entry.action.AddListener([&fired, index] { fired.emplace_back(index, Time::timeAsDouble()); });
        invoker->actionToInvokes.push_back(std::move(entry));
    }
    RunFrames(1);
    const double begun = Time::timeAsDouble();
    double completedAt = -1.0;
    invoker->BeginActions([&] { completedAt = Time::timeAsDouble(); });
    // No frame has run since BeginActions, so the first entry must fire inside that call. The
    // fatal size checks also protect the indexing of the record further down.
    ASSERT_EQ(fired.size(), 1u) << "an entry with no delay fires at once";
    RunFrames(120);
    ASSERT_EQ(fired.size(), 3u);
    // The tolerance of 0.02 seconds is a little more than one frame, which lasts about 0.0167.
    EXPECT_NEAR(fired[1].second - begun, 1.0, 0.02);
    EXPECT_NEAR(fired[2].second - begun, 1.5, 0.02);
    EXPECT_DOUBLE_EQ(completedAt, fired[2].second);
}

TEST_F(DelayedActionsTest, DelayDisableHidesAfterStartUpAndAgainAfterEveryShowing) {
    GameObject* banner = nullptr;
    Build([&](Scene& s) {
        banner = s.CreateObject("banner");
        banner->AddComponent<DelayDisable>()->delay = 1.0f;
    });
    // 59 frames are 0.98 seconds, just short of the delay, and two more pass it.
    RunFrames(59);
    EXPECT_TRUE(banner->activeSelf());
    RunFrames(2);
    EXPECT_FALSE(banner->activeSelf());
    // Three seconds hidden are longer than the delay, yet the next showing must still last a full
    // second: visible after 55 frames, hidden after 61.
    RunFrames(180);
    banner->SetActive(true);
    RunFrames(55);
    EXPECT_TRUE(banner->activeSelf());
    RunFrames(6);
    EXPECT_FALSE(banner->activeSelf());
}

TEST_F(DelayedActionsTest, DelayDestroyRemovesItsObjectAfterItsDelay) {
    // A weak reference turns false once the object is destroyed, where a plain pointer would
    // dangle.
    WeakRef<GameObject> effect;
    Build([&](Scene& s) {
        GameObject* object = s.CreateObject("effect");
        object->AddComponent<DelayDestroy>()->delay = 0.5f;
        effect = object;
    });
    // 25 frames are 0.42 seconds, before the half-second delay; ten more make 0.58.
    RunFrames(25);
    EXPECT_TRUE(effect);
    RunFrames(10);
    EXPECT_FALSE(effect);
}

TEST_F(DelayedActionsTest, AnimStartDelayedStartsTheCurrentStatePartWayThrough) {
    Animator* animator = nullptr;
    Build([&](Scene& s) {
        GameObject* object = s.CreateObject("fan");
        animator = object->AddComponent<Animator>();
        Animator::State spin;
        spin.name = "Spin";
        spin.length = 2.0f;
        spin.loop = true;
        animator->AddState(Animator::kBaseLayer, spin);
        object->AddComponent<AnimStartDelayed>()->time = 0.25f;
    });
    RunFrames(1);
    // The offset is a fraction of the state and not seconds: 0.25 of a 2-second spin is half a
    // second in. The one frame that has run adds 1/60 of a second, which is 1/120 of the length.
    EXPECT_NEAR(animator->GetCurrentStateInfo(Animator::kBaseLayer).normalizedTime, 0.25f + 1.0f / 120.0f,
                0.01f);
}

}  // namespace

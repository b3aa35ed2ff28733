/*
 * Checks when coroutines owned by a component start, resume and end, frame by frame. A test starts
 * routines of Stepper, steps the scene and looks at the marks they leave, written as text@frame.
 * SetUp runs frame 1 and clears the marks, so a routine started right away begins at frame 1, and
 * a wait of n steps ends at frame n + 1. Steps last 1/60 s, which turns the waits in seconds into
 * whole frame numbers.
 */
#include <gtest/gtest.h>

#include "platform/objects/GameObject.h"
#include "support/SceneFixture.h"

namespace {

// A component whose routines write the frame number of each step into `marks`.
class Stepper : public Component {
  public:
    std::vector<std::string> marks;

    // The frame number is read when the mark is made, so "end@31" tells both that the line ran and
    // when.
    void Mark(const std::string& what) { marks.push_back(what + "@" + std::to_string(Time::frameCount())); }

    Routine Seconds(double seconds) {
        Mark("begin");
        co_await WaitForSeconds(seconds);
        Mark("end");
    }
    Routine Realtime(double seconds) {
        co_await WaitForSecondsRealtime(seconds);
        Mark("real");
    }
    Routine Frames(int count) {
        for (int i = 0; i < count; ++i)
            co_await NextFrame();
        Mark("frames");
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame();
        Mark("endOfFrame");
    }
    // The coroutine keeps a reference, so the caller's bool must outlive the wait. That is also
    // what lets a test change it while the routine is suspended.
    Routine Until(const bool& flag) {
        co_await WaitUntil([&flag] { return flag; });
        Mark("until");
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            Mark("tick");
        }
    }
    // Awaits another routine instead of a wait object, so "outerAfter" can follow only once
    // Seconds has marked its "end".
    Routine Outer() {
        Mark("outer");
        co_await Seconds(0.05);
        Mark("outerAfter");
    }
    // Stopping does not cut the body off at the call: it runs on to the co_await and is dropped
    // there, so "never" must not appear.
    Routine StopsItself() {
        Mark("before");
        StopAllCoroutines();
        co_await NextFrame();
        Mark("never");
    }
    // Leaves a mark in each frame, which gives the end of frame test something to order against.
    // Tests that count marks have to leave these out.
    void LateUpdate() override { Mark("late"); }
};

class Routines : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Build([&](Scene& s) { stepper = s.CreateObject("stepper")->AddComponent<Stepper>(); });
        RunFrames(1);  // frame 1: Start
        // Drops the "late" mark of frame 1, so exact comparisons see just what the test itself
        // causes.
        stepper->marks.clear();
    }

    bool Has(const std::string& mark) const {
        return std::find(stepper->marks.begin(), stepper->marks.end(), mark) != stepper->marks.end();
    }

    Stepper* stepper = nullptr;
};

TEST_F(Routines, ARoutineRunsAtOnceUpToItsFirstWait) {
    stepper->StartCoroutine(stepper->Seconds(1.0));
    // No frame has run since StartCoroutine, so the mark can only come from inside that call.
    EXPECT_EQ(stepper->marks, (std::vector<std::string>{"begin@1"}));
}

TEST_F(Routines, SecondsOfScaledTimeFollowTheTimeScale) {
    stepper->StartCoroutine(stepper->Seconds(0.5));
    // 29 steps make 0.483 s, which is one step short; the 30th reaches 0.5 s at frame 31.
    RunFrames(29);
    EXPECT_FALSE(Has("end@30"));
    RunFrames(1);
    EXPECT_TRUE(Has("end@31")) << "30 steps of 1/60 s end a 0.5 s wait";

    stepper->marks.clear();
    Time::timeScale = 0.5f;
    // At half speed a step adds 1/120 s of scaled time, so 0.5 s takes 60 steps, from frame 31 to
    // frame 91.
    stepper->StartCoroutine(stepper->Seconds(0.5));
    RunFrames(59);
    EXPECT_EQ(stepper->runningRoutineCount(), 1);
    RunFrames(1);
    EXPECT_TRUE(Has("end@91"));
}

TEST_F(Routines, RealSecondsIgnoreTheTimeScale) {
    Time::timeScale = 0.0f;
    stepper->StartCoroutine(stepper->Realtime(0.25));
    // Scaled time stands still at a scale of 0, while 15 real steps of 1/60 s make 0.25 s, which
    // ends at frame 16.
    RunFrames(15);
    EXPECT_TRUE(Has("real@16"));
}

TEST_F(Routines, ZeroSecondsStillWaitsForTheNextFrame) {
    stepper->StartCoroutine(stepper->Seconds(0.0));
    EXPECT_FALSE(Has("end@1"));
    RunFrames(1);
    EXPECT_TRUE(Has("end@2"));
}

TEST_F(Routines, NextFrameResumesOncePerFrame) {
    stepper->StartCoroutine(stepper->Frames(3));
    RunFrames(2);
    EXPECT_FALSE(Has("frames@3"));
    RunFrames(1);
    EXPECT_TRUE(Has("frames@4"));
}

TEST_F(Routines, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    // Stepped by hand so that the routine can start between RunFrame, where LateUpdate of frame 2
    // is over, and EndFrame, which must resume it while the frame number is still 2.
    Time::Advance(SceneFixture::kStep);
    scene->RunFrame();
    stepper->marks.clear();
    stepper->StartCoroutine(stepper->EndOfFrame());
    scene->EndFrame();
    Time::Advance(SceneFixture::kStep);
    scene->RunFrame();
    EXPECT_EQ(stepper->marks, (std::vector<std::string>{"endOfFrame@2", "late@3"}));
}

TEST_F(Routines, ConditionIsCheckedOncePerFrame) {
    bool flag = false;
    stepper->StartCoroutine(stepper->Until(flag));
    RunFrames(5);
    EXPECT_EQ(stepper->runningRoutineCount(), 1);
    // The routine is still waiting at frame 6, so the change is first seen by the check of frame
    // 7.
    flag = true;
    RunFrames(1);
    EXPECT_TRUE(Has("until@7"));
    EXPECT_EQ(stepper->runningRoutineCount(), 0);
}

TEST_F(Routines, AwaitedRoutineRunsToItsEndInsideTheAwaitingOne) {
    stepper->StartCoroutine(stepper->Outer());
    EXPECT_EQ(stepper->marks, (std::vector<std::string>{"outer@1", "begin@1"}));
    // 0.05 s is 3 steps. Both marks carry frame 4, so the outer routine goes on in the very frame
    // in which the inner one ends.
    RunFrames(3);
    EXPECT_TRUE(Has("end@4"));
    EXPECT_TRUE(Has("outerAfter@4"));
    EXPECT_EQ(stepper->runningRoutineCount(), 0);
}

TEST_F(Routines, HidingTheObjectOrAnAncestorEndsItsRoutines) {
    stepper->StartCoroutine(stepper->Forever());
    stepper->StartCoroutine(stepper->Seconds(0.1));
    RunFrames(1);
    EXPECT_TRUE(Has("tick@2"));
    stepper->gameObject->SetActive(false);
    EXPECT_EQ(stepper->runningRoutineCount(), 0);
    stepper->gameObject->SetActive(true);
    stepper->marks.clear();
    // Ten frames are more than the 6 steps that a 0.1 s wait needs, so a routine that had merely
    // been paused would have left a mark by now.
    RunFrames(10);
    EXPECT_EQ(std::count_if(stepper->marks.begin(), stepper->marks.end(),
                            [](const std::string& m) { return !m.starts_with("late"); }),
              0)
        << "hidden routines do not come back when shown";
    EXPECT_TRUE(stepper->StartCoroutine(stepper->Forever()).isRunning()) << "a shown object runs new ones";
}

TEST_F(Routines, ARoutineCannotStartOnAHiddenObject) {
    stepper->gameObject->SetActive(false);
    RoutineHandle handle = stepper->StartCoroutine(stepper->Forever());
    EXPECT_FALSE(handle.isRunning());
    EXPECT_EQ(stepper->runningRoutineCount(), 0);
}

TEST_F(Routines, StoppingOneLeavesTheOthers) {
    RoutineHandle forever = stepper->StartCoroutine(stepper->Forever());
    stepper->StartCoroutine(stepper->Frames(2));
    stepper->StopCoroutine(forever);
    EXPECT_FALSE(forever.isRunning());
    RunFrames(2);
    EXPECT_FALSE(Has("tick@2"));
    EXPECT_TRUE(Has("frames@3"));
}

TEST_F(Routines, ARoutineThatStopsItselfEndsAtItsNextWait) {
    stepper->StartCoroutine(stepper->Forever());
    // StopAllCoroutines also takes in Forever, which was started before it, so there is no tick at
    // frame 2.
    stepper->StartCoroutine(stepper->StopsItself());
    RunFrames(3);
    EXPECT_TRUE(Has("before@1"));
    EXPECT_FALSE(Has("never@2"));
    EXPECT_FALSE(Has("tick@2"));
    EXPECT_EQ(stepper->runningRoutineCount(), 0);
}

TEST_F(Routines, DestroyingTheOwnerEndsItsRoutines) {
    stepper->StartCoroutine(stepper->Forever());
    scene->Destroy(stepper->gameObject);
    RunFrames(1);
    // Counted through the scene, because stepper must not be used once its object is destroyed.
    EXPECT_EQ(scene->routines().runningCount(), 0u);
    RunFrames(2);
}

}  // namespace

/*
 * Drives an Animator through simulated frames and reads its layers, states, fades and parameters
 * back. SetUp builds one character, tests then add transitions or start fades by name, step time
 * with RunFrames and compare the state info. The expected times rest on a frame of 1/60 s, so 30
 * frames are half a second. Transitions are judged while frames run, so a parameter set between
 * frames shows its effect after the next RunFrames. Fades and jumps called directly take effect at
 * once.
 */
#include "platform/animation/Animator.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/objects/Scene.h"
#include "support/SceneFixture.h"

namespace {

using Condition = Animator::Condition;
using Mode = Animator::Condition::Mode;

// An animator on one object: base layer "Idle" (1 s loop), "Walk" (1 s loop), "Attack" (0.5 s, once),
// and a second layer "Upper" with "Empty" and "Shoot" (0.25 s, once).
class AnimatorTest : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Build([this](Scene& scene) {
            animator = scene.CreateObject("Character")->AddComponent<Animator>();
            // The first state added to a layer is the one it starts in, so Idle has to come before
            // Walk and Attack.
            animator->AddState(0, {.name = "Idle"});
            animator->AddState(0, {.name = "Walk"});
            animator->AddState(0, {.name = "Attack", .length = 0.5f, .loop = false});
            upper = animator->AddLayer("Upper");
            animator->AddState(upper, {.name = "Empty"});
            animator->AddState(upper, {.name = "Shoot", .length = 0.25f, .loop = false});
        });
    }

    // Copies the name into a string of its own, so the result outlives the temporary StateInfo.
    std::string Current(int layer = 0) const {
        return std::string(animator->GetCurrentStateInfo(layer).name);
    }

    // Assigned inside the Build callback. A test that builds another scene must assign it again
    // there before using it.
    Animator* animator = nullptr;
    int upper = -1;
};

TEST_F(AnimatorTest, ParametersKeepTheirKindAndUnknownOnesReadAsRest) {
    animator->SetBool("Walking", true);
    animator->SetFloat("Speed", 2.5f);
    EXPECT_TRUE(animator->GetBool("Walking"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
    EXPECT_FALSE(animator->GetBool("Missing"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Missing"), 0.0f);
    EXPECT_FALSE(animator->GetBool("Speed")) << "a float is not read as a bool";
    // Replaces the 2.5 set above, so reading 0 shows that NaN is turned into the rest value and
    // not just ignored.
    animator->SetFloat("Speed", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f);
}

TEST_F(AnimatorTest, ParameterIdReadsLikeItsNameWhateverWasSetBeforeOrAfter) {
    // Taken before anything sets the parameter, so the id has to be handed out for a name without
    // a value.
    const Animator::ParameterId early = animator->FindParameter("Blend");
    EXPECT_FLOAT_EQ(animator->GetFloat(early), 0.0f);
    EXPECT_FALSE(animator->GetBool("Blend")) << "looking an id up sets nothing";
    EXPECT_FALSE(animator->IsTriggerSet("Blend"));
    // A hundred further names make the parameter storage grow, which must neither move nor
    // renumber the early id.
    for (int i = 0; i < 100; ++i)
        animator->SetFloat("Other" + std::to_string(i), static_cast<float>(i));
    animator->SetFloat("Blend", 0.75f);
    EXPECT_EQ(animator->FindParameter("Blend"), early);
    EXPECT_FLOAT_EQ(animator->GetFloat(early), 0.75f);
    EXPECT_FLOAT_EQ(animator->GetFloat(animator->FindParameter("Other42")), 42.0f);
    // Setting the same name as a bool changes its kind: the old id then reads 0 as a float, no
    // longer 0.75.
    animator->SetBool("Blend", true);
    EXPECT_FLOAT_EQ(animator->GetFloat(early), 0.0f) << "a bool is not read as a float";
    // Ids outside the range handed out, below zero or beyond the 101 names used here, read as 0
    // too.
    EXPECT_FLOAT_EQ(animator->GetFloat(-1), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat(1000), 0.0f);
}

TEST_F(AnimatorTest, FirstStateOfEachLayerIsWhereItStarts) {
    EXPECT_EQ(Current(), "Idle");
    EXPECT_EQ(Current(upper), "Empty");
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(animator->GetLayerIndex("Upper"), upper);
    EXPECT_EQ(animator->GetLayerIndex("Nope"), -1);
}

TEST_F(AnimatorTest, LayerWeightsAreClampedAndUnknownLayersIgnored) {
    // The base layer starts at full weight, an added layer at none until a weight is set.
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(upper), 0.0f);
    animator->SetLayerWeight(upper, 0.4f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(upper), 0.4f);
    animator->SetLayerWeight(upper, 3.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(upper), 1.0f);
    // The weight was 1 just before, so 0 here means that NaN is stored as no weight and does not
    // leave the old one.
    animator->SetLayerWeight(upper, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(upper), 0.0f);
    // Layer 7 does not exist. Setting its weight must not create it, so the read after it still
    // gives 0.
    animator->SetLayerWeight(7, 1.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(7), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(-1), 0.0f);
}

TEST_F(AnimatorTest, StateTimeAdvancesWithFramesAndLoopsPastOne) {
    // 90 frames are 1.5 s. Idle is 1 s long, so its normalised time is 1.5 as well: a looping
    // state counts on and does not wrap back to 0.5.
    RunFrames(90);
    const Animator::StateInfo idle = animator->GetCurrentStateInfo(0);
    EXPECT_NEAR(idle.time, 1.5f, 1e-4f);
    EXPECT_NEAR(idle.normalizedTime, 1.5f, 1e-4f);
    EXPECT_TRUE(idle.loop);
}

TEST_F(AnimatorTest, CrossFadeBlendsOverItsFixedSeconds) {
    // Brings Idle to 0.5 s before the fade, so that its time can be told from Walk's later on.
    RunFrames(30);
    animator->CrossFadeInFixedTime("Walk", 0.5f);
    EXPECT_EQ(Current(), "Walk");
    EXPECT_EQ(animator->GetPreviousStateInfo(0).name, "Idle");
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_FLOAT_EQ(animator->GetBlendProgress(0), 0.0f);

    // 15 frames are 0.25 s, half of the fade. Walk has played 0.25 s from its start, Idle 0.5 +
    // 0.25 = 0.75 s.
    RunFrames(15);
    EXPECT_NEAR(animator->GetBlendProgress(0), 0.5f, 1e-4f);
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).time, 0.25f, 1e-4f);
    EXPECT_NEAR(animator->GetPreviousStateInfo(0).time, 0.75f, 1e-4f) << "the state left keeps playing";

    // The fade lasts 30 frames and 31 have now run; the spare frame absorbs rounding in the summed
    // frame times.
    RunFrames(16);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_FLOAT_EQ(animator->GetBlendProgress(0), 1.0f);
    EXPECT_EQ(animator->GetPreviousStateInfo(0).name, "");
}

TEST_F(AnimatorTest, CrossFadeIntoTheCurrentStateRestartsIt) {
    animator->CrossFadeInFixedTime("Shoot", 0.05f, upper);
    // Six frames are 0.1 s: past the 0.05 s fade, but still inside the 0.25 s that Shoot lasts.
    RunFrames(6);
    ASSERT_EQ(Current(upper), "Shoot");
    animator->CrossFadeInFixedTime("Shoot", 0.05f, upper);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(upper).time, 0.0f);
    // Shoot is now both the state faded in and the one faded out, with separate clocks: 0 for the
    // new run, 0.1 s for the old.
    EXPECT_EQ(animator->GetPreviousStateInfo(upper).name, "Shoot");
    EXPECT_NEAR(animator->GetPreviousStateInfo(upper).time, 0.1f, 1e-4f);
}

TEST_F(AnimatorTest, CrossFadeStartsAtItsTimeOffsetAndZeroSecondsIsAJump) {
    // The last argument is an offset in seconds: 0.2 s into the 0.5 s Attack is a normalised time
    // of 0.4.
    animator->CrossFadeInFixedTime("Attack", 0.0f, 0, 0.2f);
    EXPECT_EQ(Current(), "Attack");
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.4f, 1e-6f);
}

TEST_F(AnimatorTest, InterruptingFadeStartsFromTheStateBeingFadedIn) {
    animator->CrossFadeInFixedTime("Walk", 1.0f);
    // Ten frames are about 0.17 s of a 1 s fade, so the next call arrives while Idle and Walk are
    // still blending.
    RunFrames(10);
    animator->CrossFadeInFixedTime("Attack", 0.2f);
    EXPECT_EQ(Current(), "Attack");
    // A layer blends two states at a time: Walk takes over as the state being left, Idle drops out
    // and the progress starts again at 0.
    EXPECT_EQ(animator->GetPreviousStateInfo(0).name, "Walk");
    EXPECT_FLOAT_EQ(animator->GetBlendProgress(0), 0.0f);
}

TEST_F(AnimatorTest, PlayJumpsAtNormalisedTimeAndEndsAFade) {
    animator->CrossFadeInFixedTime("Walk", 1.0f);
    RunFrames(5);
    // Play takes a normalised time where CrossFadeInFixedTime takes seconds: 0.5 of the 0.5 s
    // Attack is 0.25 s.
    animator->Play("Attack", 0, 0.5f);
    EXPECT_EQ(Current(), "Attack");
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).time, 0.25f, 1e-6f);
}

TEST_F(AnimatorTest, UnknownStatesAndLayersAreIgnored) {
    // Covers an unknown state, a layer index too high and a negative one. The layer must stay in
    // Idle with no fade begun.
    animator->CrossFadeInFixedTime("Fly", 0.1f);
    animator->Play("Walk", 9);
    animator->CrossFadeInFixedTime("Walk", 0.1f, -3);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetCurrentStateInfo(9).name, "");
}

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionConsumesIt) {
    // Leaves Walk only, so while the animator is in Idle nothing can use up the trigger.
    animator->AddTransition(
        0, {.from = "Walk", .to = "Attack", .duration = 0.1f, .conditions = {{Mode::If, "Strike"}}});
    animator->SetTrigger("Strike");
    RunFrames(5);
    EXPECT_EQ(Current(), "Idle") << "no transition leaves Idle on this trigger";
    EXPECT_TRUE(animator->IsTriggerSet("Strike"));

    // Once in Walk the trigger set earlier is still waiting, and the next frame both takes the
    // transition and clears it.
    animator->Play("Walk");
    RunFrames(1);
    EXPECT_EQ(Current(), "Attack");
    EXPECT_FALSE(animator->IsTriggerSet("Strike"));
}

TEST_F(AnimatorTest, ResetTriggerClearsItBeforeItFires) {
    animator->AddTransition(0, {.from = "Idle", .to = "Attack", .conditions = {{Mode::If, "Strike"}}});
    animator->SetTrigger("Strike");
    animator->ResetTrigger("Strike");
    RunFrames(3);
    EXPECT_EQ(Current(), "Idle");
}

TEST_F(AnimatorTest, TriggerSetDuringAFadeWaitsForTheFadeToEnd) {
    // The fade below lasts 0.25 s, which is 15 frames. While it runs the layer already reports
    // Walk, yet its transitions are held back.
    animator->AddTransition(0, {.from = "Walk", .to = "Attack", .conditions = {{Mode::If, "Strike"}}});
    animator->CrossFadeInFixedTime("Walk", 0.25f);
    animator->SetTrigger("Strike");
    // One frame short of the fade's end, so the trigger must still be set.
    RunFrames(14);
    EXPECT_EQ(Current(), "Walk");
    EXPECT_TRUE(animator->IsTriggerSet("Strike"));
    // 16 frames in all: the fade is over, and the waiting trigger fires and is consumed.
    RunFrames(2);
    EXPECT_EQ(Current(), "Attack");
    EXPECT_FALSE(animator->IsTriggerSet("Strike"));
}

// One row of the condition table. Both parameters are set in every case, but the condition reads
// just the one it names.
struct ConditionCase {
    const char* name;
    Condition condition;
    bool boolValue;
    float floatValue;
    bool fires;
};

class AnimatorConditionTest : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

// A single frame is enough for the check: the new state is reported as soon as its fade begins.
TEST_P(AnimatorConditionTest, TransitionFiresExactlyWhenItsConditionHolds) {
    const ConditionCase& c = GetParam();
    animator->AddTransition(0, {.from = "Idle", .to = "Walk", .conditions = {c.condition}});
    animator->SetBool("Moving", c.boolValue);
    animator->SetFloat("Speed", c.floatValue);
    RunFrames(1);
    EXPECT_EQ(Current(), c.fires ? "Walk" : "Idle");
}

// Greater and Less are strict: a speed of 0.5 against a threshold of 0.5 fires neither. The lambda
// turns each name into a test name, so names must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    AnimatorModes, AnimatorConditionTest,
    ::testing::Values(ConditionCase{"IfTrue", {Mode::If, "Moving"}, true, 0.0f, true},
                      ConditionCase{"IfFalse", {Mode::If, "Moving"}, false, 0.0f, false},
                      ConditionCase{"IfNotFalse", {Mode::IfNot, "Moving"}, false, 0.0f, true},
                      ConditionCase{"IfNotTrue", {Mode::IfNot, "Moving"}, true, 0.0f, false},
                      ConditionCase{"GreaterAbove", {Mode::Greater, "Speed", 0.5f}, false, 0.6f, true},
                      ConditionCase{"GreaterAtThreshold", {Mode::Greater, "Speed", 0.5f}, false, 0.5f, false},
                      ConditionCase{"LessBelow", {Mode::Less, "Speed", 0.5f}, false, 0.4f, true},
                      ConditionCase{"LessAtThreshold", {Mode::Less, "Speed", 0.5f}, false, 0.5f, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(AnimatorTest, TransitionsFindStatesAddedAfterThemAndNeverLeadToMissingOnes) {
    // The transitions are added while the layer has no states, so their names can be resolved only
    // later.
    const int late = animator->AddLayer("Late");
    animator->AddTransition(
        late, {.from = "Rest", .to = "Wave", .duration = 0.0f, .conditions = {{Mode::If, "Go"}}});
    animator->AddTransition(
        late, {.from = "Wave", .to = "Nowhere", .duration = 0.0f, .conditions = {{Mode::If, "Go"}}});
    // Without a from it applies in whichever state the layer is. Its condition holds from the
    // first frame on, and it must not block the move from Rest to Wave.
    animator->AddTransition(late, {.to = "Missing", .duration = 0.0f, .conditions = {{Mode::If, "Go"}}});
    animator->AddState(late, {.name = "Rest"});
    animator->AddState(late, {.name = "Wave"});
    // A bool, unlike a trigger, is not used up, so the transitions to missing states keep meeting
    // their condition in the later frames.
    animator->SetBool("Go", true);
    RunFrames(1);
    EXPECT_EQ(Current(late), "Wave");
    RunFrames(3);
    EXPECT_EQ(Current(late), "Wave") << "no state to go to";
}

TEST_F(AnimatorTest, ExitTimeTransitionReturnsAfterTheStateHasPlayed) {
    // An exit time of 1 is one full play of Shoot: 0.25 s, or 15 frames. With no conditions given,
    // the exit time alone fires it.
    animator->AddTransition(upper, {.from = "Shoot", .to = "Empty", .duration = 0.1f, .exitTime = 1.0f});
    animator->CrossFadeInFixedTime("Shoot", 0.05f, upper);
    // 14 frames are about 0.233 s, just short of the exit time; two more go past it.
    RunFrames(14);
    EXPECT_EQ(Current(upper), "Shoot");
    RunFrames(2);
    EXPECT_EQ(Current(upper), "Empty");
    // The fade back lasts 0.1 s, or six frames, so it has only just begun.
    EXPECT_TRUE(animator->IsInTransition(upper));
}

TEST_F(AnimatorTest, TransitionWithoutExitTimeOrConditionsNeverFires) {
    // An empty condition list must not count as fulfilled, or the layer would leave Idle on the
    // first frame.
    animator->AddTransition(0, {.from = "Idle", .to = "Walk"});
    RunFrames(3);
    EXPECT_EQ(Current(), "Idle");
}

TEST_F(AnimatorTest, AnyStateTransitionDoesNotReenterItsDestination) {
    animator->AddTransition(0, {.to = "Attack", .duration = 0.0f, .conditions = {{Mode::If, "Hit"}}});
    // Stays true over all the frames, so the transition into Attack is wanted again while Attack
    // plays.
    animator->SetBool("Hit", true);
    RunFrames(1);
    ASSERT_EQ(Current(), "Attack");
    // Six frames after entering, Attack stands at 0.1 s; re-entering it would have put the time
    // back to 0.
    RunFrames(6);
    EXPECT_EQ(Current(), "Attack");
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).time, 0.1f, 1e-4f) << "not restarted each frame";
}

TEST_F(AnimatorTest, SpeedParameterScalesStateTime) {
    // Drops the character's scene first. The animator pointer is set anew in the callback, before
    // anything reads it.
    scene.reset();
    Build([this](Scene& scene) {
        animator = scene.CreateObject("Enemy")->AddComponent<Animator>();
        animator->AddState(0, {.name = "Attack", .length = 1.0f, .speedParameter = "AttackSpeed"});
    });
    // Speed 2 over 30 frames gives 0.5 s * 2 = 1 s of state time.
    animator->SetFloat("AttackSpeed", 2.0f);
    RunFrames(30);
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).time, 1.0f, 1e-4f);
}

TEST_F(AnimatorTest, HiddenAnimatorDoesNotAdvance) {
    animator->gameObject->SetActive(false);
    RunFrames(30);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).time, 0.0f);
}

}  // namespace

/*
 * Checks how an action area and trigger zones react to a character that touches them. The ball is
 * placed somewhere and a physics step finds the contact; the agents on it compare the trigger's
 * tag and pass the contact to the area or zone. Listeners write each event into one journal, which
 * the tests compare as a whole, so extra, missing or misordered events fail alike. An area also
 * keeps a hidden state that blocks entering and leaving but not completion.
 */
#include "world/ActionArea.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/physics/PhysicsTestScene.h"
#include "world/ActionAreaAgent.h"
#include "world/TriggerEnterAgent.h"
#include "world/TriggerEnterZone.h"

namespace {

using Journal = std::vector<std::string>;

// An action area at the origin (its trigger on a child tagged "ActionArea", a filler, an animator) and
// the character: a kinematic ball with both agents, standing away from everything. Contacts come from
// real physics steps.
class ActionAreaTest : public PhysicsTestScene {
  protected:
    void SetUp() override {
        PhysicsTestScene::SetUp();
        Scene::BuildScope scope(*scene);
        MakeArea();
        character = BallBody("Player", kAway, 0.5f, true);
        character->gameObject->AddComponent<ActionAreaAgent>();
        agent = character->gameObject->AddComponent<TriggerEnterAgent>();
    }

    // Wires the area by hand: the collider and filler are children of it, and the animator sits on
    // the same object.
    void MakeArea() {
        GameObject* root = scene->CreateObject("Area");
        area = root->AddComponent<ActionArea>();
        anims = root->AddComponent<Animator>();
        area->anims = anims;
        GameObject* trigger = Object(ActionArea::kTag, {0, 0, 0}, 0, root);
        auto* box = trigger->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({2, 2, 2});
        area->colliderObj = trigger;
        filler = scene->CreateObject("Filler", root);
        area->fillerObj = filler;
        area->onEnter.AddListener([this] { journal.push_back("enter"); });
        area->onExit.AddListener([this] { journal.push_back("exit"); });
        // Notes the hidden state at the moment the event fires, which lets the tests see whether
        // completion fires before or after the hiding.
        area->onFillComplete.AddListener(
            [this] { journal.push_back(area->isHidden ? "fillComplete(hidden)" : "fillComplete(shown)"); });
    }

    // A trigger zone at `position`, its trigger collider on the object tagged `tag`.
    TriggerEnterZone* Zone(const std::string& tag, const glm::vec3& position) {
        BoxCollider* box = TriggerBox(tag, position, {2, 2, 2});
        auto* zone = box->gameObject->AddComponent<TriggerEnterZone>();
        zone->onAgentEnter.AddListener([this, tag] { journal.push_back("zone " + tag); });
        return zone;
    }

    // Puts the ball directly at the target, touching nothing on the way, then runs one step,
    // without which no contact would be reported.
    void WalkTo(const glm::vec3& position) {
        character->transform().SetPosition(position);
        Step();
    }
    void WalkIn() { WalkTo({0, 0, 0}); }
    void WalkOut() { WalkTo(kAway); }

    bool TriggerSet(const char* trigger) const { return anims->IsTriggerSet(trigger); }

    // Clear of the area at the origin and of the zones that tests put at z = 10 and z = -10.
    static constexpr glm::vec3 kAway{10, 0, 0};

    ActionArea* area = nullptr;
    Animator* anims = nullptr;
    GameObject* filler = nullptr;
    Rigidbody* character = nullptr;
    TriggerEnterAgent* agent = nullptr;
    Journal journal;
};

TEST_F(ActionAreaTest, AFreshlyEnabledAreaIsShownWithItsFillerHidden) {
    EXPECT_FALSE(area->isHidden);
    EXPECT_TRUE(area->colliderObj->activeSelf());
    EXPECT_FALSE(filler->activeSelf());
}

TEST_F(ActionAreaTest, WalkingInShowsTheFillerAndWalkingOutHidesIt) {
    WalkIn();
    EXPECT_EQ(journal, Journal{"enter"});
    EXPECT_TRUE(filler->activeSelf());
    EXPECT_TRUE(TriggerSet(ActionArea::kEnterTrigger));
    // Staying inside for further steps must not repeat the enter event.
    Step(3);
    EXPECT_EQ(journal, Journal{"enter"});
    WalkOut();
    // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(journal, (Journal{"enter", "exit"}));
    EXPECT_FALSE(filler->activeSelf());
    EXPECT_TRUE(TriggerSet(ActionArea::kExitTrigger));
}

TEST_F(ActionAreaTest, WithoutFillerEnteringStillFiresButShowsNothing) {
    area->useFiller = false;
    WalkIn();
    EXPECT_EQ(journal, Journal{"enter"});
    EXPECT_FALSE(filler->activeSelf());
}

TEST_F(ActionAreaTest, AHiddenAreaFiresNothingAndSetsNoTrigger) {
    area->SetHidden(true);
    EXPECT_FALSE(area->colliderObj->activeSelf());
    WalkIn();
    // Called directly because the switched-off collider already stops contacts; this shows that
    // the methods check the hidden state themselves.
    area->OnEnter();
    area->OnExit();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(filler->activeSelf());
    EXPECT_FALSE(TriggerSet(ActionArea::kEnterTrigger));
    EXPECT_FALSE(TriggerSet(ActionArea::kExitTrigger));
}

TEST_F(ActionAreaTest, CompletingHidesTheAreaAfterFiringAndTheLeavingThatFollowsIsIgnored) {
    WalkIn();
    area->OnFillComplete();
    // "shown" proves that listeners run before the area hides itself.
    EXPECT_EQ(journal, (Journal{"enter", "fillComplete(shown)"}));
    EXPECT_TRUE(area->isHidden);
    EXPECT_FALSE(area->colliderObj->activeSelf());
    EXPECT_FALSE(filler->activeSelf());
    EXPECT_TRUE(TriggerSet(ActionArea::kHideTrigger));
    // Gives physics a step with the collider switched off while the ball still stands inside; a
    // leaving reported now must not reach the journal.
    Step();
    WalkOut();
    WalkIn();
    EXPECT_EQ(journal, (Journal{"enter", "fillComplete(shown)"}));
}

TEST_F(ActionAreaTest, CompletingWithHideFillOnlyKeepsTheAreaEnterable) {
    // Hiding on completion is on by default, so it has to be turned off to see the filler's own
    // setting at work.
    area->hideOnComplete = false;
    area->hideFillOnComplete = true;
    WalkIn();
    area->OnFillComplete();
    EXPECT_FALSE(area->isHidden);
    EXPECT_FALSE(filler->activeSelf());
    EXPECT_FALSE(TriggerSet(ActionArea::kHideTrigger));
    WalkOut();
    WalkIn();
    // The exit is still reported after completion because the area itself never became hidden.
    EXPECT_EQ(journal, (Journal{"enter", "fillComplete(shown)", "exit", "enter"}));
    EXPECT_TRUE(filler->activeSelf());
}

TEST_F(ActionAreaTest, CompletingWithNeitherHideKeepsTheFillerShown) {
    area->hideOnComplete = false;
    WalkIn();
    area->OnFillComplete();
    EXPECT_FALSE(area->isHidden);
    EXPECT_TRUE(filler->activeSelf());
}

TEST_F(ActionAreaTest, CompletionFiresEvenWhileHidden) {
    area->SetHidden(true);
    // Unlike entering and leaving, completion is not blocked by the hidden state.
    area->OnFillComplete();
    EXPECT_EQ(journal, Journal{"fillComplete(hidden)"});
}

TEST_F(ActionAreaTest, ShowingTheAreaAgainAfterCompletionMakesItEnterable) {
    WalkIn();
    area->OnFillComplete();
    WalkOut();
    // Switching the object off and on resets the hidden state and brings the collider back. The
    // ball has left by then, so the next enter comes from a new contact.
    area->gameObject->SetActive(false);
    area->gameObject->SetActive(true);
    EXPECT_FALSE(area->isHidden);
    EXPECT_TRUE(area->colliderObj->activeInHierarchy());
    WalkIn();
    EXPECT_EQ(journal, (Journal{"enter", "fillComplete(shown)", "enter"}));
}

TEST_F(ActionAreaTest, TheAgentIgnoresTriggersWithAnotherTag) {
    area->colliderObj->tag = "LootDropArea";
    WalkIn();
    WalkOut();
    EXPECT_TRUE(journal.empty());
}

TEST_F(ActionAreaTest, AZoneFiresOnEnteringOnlyNotWhileStayingOrLeaving) {
    Zone(TriggerEnterZone::kTag, {0, 0, 10});
    WalkTo({0, 0, 10});
    Step(3);
    WalkOut();
    EXPECT_EQ(journal, Journal{"zone TriggerEnterZone"});
}

TEST_F(ActionAreaTest, ZonesWithAnotherTagOrWithoutAZoneOnTheColliderAreIgnored) {
    Zone("Untagged", {0, 0, 10});
    GameObject* holder = scene->CreateObject("Holder");
    holder->AddComponent<TriggerEnterZone>()->onAgentEnter.AddListener(
        [this] { journal.push_back("holder"); });
    // The tag is right, but the zone component sits on the parent. The agent looks on the
    // collider's own object, so this zone stays silent.
    Object(TriggerEnterZone::kTag, {0, 0, -10}, 0, holder)->AddComponent<BoxCollider>()->SetIsTrigger(true);
    WalkTo({0, 0, 10});
    WalkTo({0, 0, -10});
    EXPECT_TRUE(journal.empty());
}

TEST_F(ActionAreaTest, TheAgentsTargetTagChoosesTheZones) {
    // Replaces the default tag, so the ordinary zone that is visited first no longer matches.
    agent->targetTag = "FinishZone";
    Zone(TriggerEnterZone::kTag, {0, 0, 10});
    Zone("FinishZone", {0, 0, -10});
    WalkTo({0, 0, 10});
    WalkTo({0, 0, -10});
    EXPECT_EQ(journal, Journal{"zone FinishZone"});
}

}  // namespace

/*
 * Checks how a quest saves and announces its completion, and how a quest that requires others
 * waits for them. Completing a quest stores 1 under its key and fires onCompleteAction; onComplete
 * follows when that listener calls the callback it was given. Stored values must be set before
 * BuildQuests, which wires the listeners and then initialises the quests through their controller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/store/PreferenceStore.h"
#include "support/StoreSceneFixture.h"
#include "world/Quest.h"
#include "world/QuestsController.h"

namespace {

// Quests "a", "b" and "c" under one controller, "c" requiring "a" and "b". Every list a quest fires is
// written into `fired` as "<key>:<list>"; the completion action hands its callback on at once unless
// the test holds it.
class QuestTest : public StoreSceneFixture {
  protected:
    // Appends to `quests`, so a test that builds twice has to clear that list and `fired` itself.
    void BuildQuests(float delayOfA = 0.0f) {
        Build([this, delayOfA](Scene& s) {
            controller = s.CreateObject("Quests")->AddComponent<QuestsController>();
            for (const char* key : {"a", "b", "c"})
                quests.push_back(MakeQuest(s, key));
            quests[0]->initDelay = delayOfA;
            quests[2]->reqQuests = {quests[0], quests[1]};
        });
        // Comes last, so that the start events find their listeners and the delay and the required
        // quests are already in place.
        controller->InitQuests();
    }

    Quest* MakeQuest(Scene& s, const std::string& key) {
        auto* quest = s.CreateObject("Quest_" + key, controller->gameObject)->AddComponent<Quest>();
        quest->key = key;
        quest->onNotCompleteOnStart.AddListener(
            [this, key] { fired.push_back(key + ":notCompleteOnStart"); });
        quest->onCompleteOnStart.AddListener([this, key] { fired.push_back(key + ":completeOnStart"); });
        quest->onComplete.AddListener([this, key] { fired.push_back(key + ":complete"); });
        // holdCallbacks is read when the action fires, not when the quest is made. A held callback
        // lets the test look at the quest between saving and announcing.
        quest->onCompleteAction.AddListener([this, key](const Quest::Callback& done) {
            fired.push_back(key + ":completeAction");
            if (holdCallbacks)
                held.push_back(done);
            else
                done();
        });
        return quest;
    }

    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(fired.begin(), fired.end(), entry));
    }

    QuestsController* controller = nullptr;
    std::vector<Quest*> quests;
    std::vector<std::string> fired;
    bool holdCallbacks = false;
    std::vector<Quest::Callback> held;
};

TEST_F(QuestTest, AFreshQuestTellsTheSceneItIsNotCompleteAndCompletesOnce) {
    BuildQuests();
    EXPECT_EQ(Count("b:notCompleteOnStart"), 1);
    quests[1]->OnComplete();
    quests[1]->OnComplete();
    EXPECT_TRUE(quests[1]->isComplete);
    EXPECT_EQ(PreferenceStore::GetInt("b"), 1);
    EXPECT_EQ(Count("b:completeAction"), 1);
    EXPECT_EQ(Count("b:complete"), 1);
}

TEST_F(QuestTest, ASavedQuestOnlySaysSoAtStartAndNeverCompletesAgain) {
    PreferenceStore::SetInt("b", 1);
    BuildQuests();
    quests[1]->OnComplete();
    // Gives a late event two frames to show up before the counts are read.
    RunFrames(2);
    EXPECT_EQ(Count("b:completeOnStart"), 1);
    EXPECT_EQ(Count("b:notCompleteOnStart"), 0);
    EXPECT_EQ(Count("b:complete"), 0);
}

// Only the int 1 counts as complete; anything else stored is damaged and the quest can still complete.
TEST_F(QuestTest, AStoredValueOtherThanOneIsNotComplete) {
    PreferenceStore::SetInt("b", 5);
    BuildQuests();
    EXPECT_FALSE(quests[1]->isComplete);
    quests[1]->OnComplete();
    EXPECT_EQ(PreferenceStore::GetInt("b"), 1);
    EXPECT_EQ(Count("b:complete"), 1);
}

TEST_F(QuestTest, CompletionIsAnnouncedWhenTheActionHandsItsCallbackOn) {
    holdCallbacks = true;
    BuildQuests();
    quests[1]->OnComplete();
    EXPECT_TRUE(quests[1]->isComplete);
    EXPECT_EQ(Count("b:complete"), 0);
    ASSERT_EQ(held.size(), 1u);
    held[0]();
    EXPECT_EQ(Count("b:complete"), 1);
}

TEST_F(QuestTest, WithoutAnActionListenerCompletionIsSavedButNotAnnounced) {
    BuildQuests();
    quests[1]->onCompleteAction.RemoveAllListeners();
    quests[1]->OnComplete();
    EXPECT_EQ(PreferenceStore::GetInt("b"), 1);
    EXPECT_EQ(Count("b:complete"), 0);
}

// The quest requiring two others completes with the second of them, whichever completes first.
TEST_F(QuestTest, ARequiringQuestCompletesWithTheLastOfItsRequiredQuests) {
    for (const std::vector<size_t>& order : {std::vector<size_t>{0, 1}, std::vector<size_t>{1, 0}}) {
        // The first round leaves 1 stored for all three quests, and without the wipe the second
        // would start with them complete. `quests` is cleared so that indexes 0 to 2 name the new
        // quests.
        PreferenceStore::DeleteAll();
        quests.clear();
        fired.clear();
        BuildQuests();
        RunFrames(1);
        quests[order[0]]->OnComplete();
        EXPECT_FALSE(quests[2]->isComplete);
        quests[order[1]]->OnComplete();
        EXPECT_TRUE(quests[2]->isComplete);
        EXPECT_EQ(PreferenceStore::GetInt("c"), 1);
        EXPECT_EQ(Count("c:complete"), 1);
    }
}

TEST_F(QuestTest, RequiredQuestsInitialisedFirstAndCompleteCompleteTheRequiringQuestAtOnce) {
    PreferenceStore::SetInt("a", 1);
    PreferenceStore::SetInt("b", 1);
    BuildQuests();
    EXPECT_TRUE(quests[2]->isComplete);
    // "c" has no stored value of its own, so it first reports itself not complete and then
    // completes because both required quests are done.
    EXPECT_EQ(Count("c:notCompleteOnStart"), 1);
    EXPECT_EQ(Count("c:complete"), 1);
}

TEST_F(QuestTest, TheCheckWaitsForARequiredQuestThatInitialisesLate) {
    PreferenceStore::SetInt("a", 1);
    PreferenceStore::SetInt("b", 1);
    BuildQuests(0.5f);
    // 20 frames are a third of a second, short of the 0.5 s delay. "a" is stored as complete, but
    // that does not count for "c" until "a" has been initialised.
    RunFrames(20);
    EXPECT_FALSE(quests[0]->inited);
    EXPECT_FALSE(quests[2]->isComplete);
    RunFrames(11);  // 0.5 s of 1/60 s frames, and one more
    EXPECT_TRUE(quests[0]->inited);
    EXPECT_TRUE(quests[2]->isComplete);
}

}  // namespace

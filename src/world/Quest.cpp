/*
 * Loads a quest's saved state after the optional delay, tells the scene which state it starts in,
 * then waits for the required quests and listens to those still incomplete. The state is loaded
 * before any event fires, and `inited` is set last, which is what dependent quests wait for.
 * OnComplete, called by the scene or by the last required quest, saves the key and then reaches
 * `onComplete` through a callback.
 */
#include "world/Quest.h"

#include <algorithm>

#include "platform/store/PreferenceStore.h"

void Quest::Init() {
    StartCoroutine(InitRoutine());
}

Routine Quest::InitRoutine() {
    if (initDelay > 0.0f)
        co_await WaitForSeconds(initDelay);
    LoadQuestOpen();
    InitComplete();
    CheckReqQuests();
    inited = true;
}

void Quest::LoadQuestOpen() {
    isComplete = IsStoredComplete();
}

void Quest::InitComplete() {
    if (isComplete)
        onCompleteOnStart.Invoke();
    else
        onNotCompleteOnStart.Invoke();
}

void Quest::CheckReqQuests() {
    if (!isComplete && !reqQuests.empty())
        StartCoroutine(CheckReqQuestsRoutine());
}

// The required quests are looked at once all of them have read their saved state: at once when they
// already have, else in the first frame after the last of them has.
Routine Quest::CheckReqQuestsRoutine() {
    if (!AllReqQuestsInited())
        co_await WaitUntil([this] { return AllReqQuestsInited(); });
    bool anyIncomplete = false;
    for (Quest* quest : reqQuests) {
        if (quest->isComplete)
            continue;
        anyIncomplete = true;
        // A required quest sets its `isComplete` before its `onComplete` fires, so the last one to
        // finish finds them all complete in OnReqQuestComplete.
        quest->onComplete.AddListener([this] { OnReqQuestComplete(); });
    }
    if (!anyIncomplete)
        OnComplete();
}

void Quest::OnReqQuestComplete() {
    if (AllReqQuestsComplete())
        OnComplete();
}

bool Quest::AllReqQuestsInited() const {
    return std::all_of(reqQuests.begin(), reqQuests.end(), [](const Quest* quest) { return quest->inited; });
}

bool Quest::AllReqQuestsComplete() const {
    return std::all_of(reqQuests.begin(), reqQuests.end(),
                       [](const Quest* quest) { return quest->isComplete; });
}

void Quest::OnComplete() {
    // The store is asked, so a repeated call fires nothing again.
    if (IsStoredComplete())
        return;
    isComplete = true;
    PreferenceStore::SetInt(key, 1);
    // `onComplete` fires only when a listener runs this callback; the flag and the saved key are
    // already set by then.
    onCompleteAction.Invoke([this] { onComplete.Invoke(); });
}

bool Quest::IsStoredComplete() const {
    return PreferenceStore::GetInt(key, 0) == 1;
}

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/EventList.h"

// A saved yes/no goal of a world. It completes when the scene calls OnComplete (a room opening, a chest
// opened, an exchange made) or once every quest it requires is complete. At start-up it tells the scene
// whether it is already complete, so that what depends on it takes the matching state.
class Quest : public Component {
  public:
    using Callback = std::function<void()>;

    std::string key;  // saved key: the int 1 once complete
    float initDelay = 0.0f;
    std::vector<Quest*> reqQuests;
    EventList<> onNotCompleteOnStart;
    // Fires at completion with a callback that fires onComplete, so a listener can play something first.
    EventList<Callback> onCompleteAction;
    EventList<> onComplete;
    EventList<> onCompleteOnStart;
    bool inited = false;
    bool isComplete = false;

    void Init();
    Routine InitRoutine();
    void LoadQuestOpen();
    void InitComplete();
    void CheckReqQuests();
    void OnReqQuestComplete();
    // Completes the quest once per saved data set.
    void OnComplete();

  private:
    Routine CheckReqQuestsRoutine();
    bool AllReqQuestsInited() const;
    bool AllReqQuestsComplete() const;
    // Only the int 1 counts as complete; any other stored value is damaged and counts as not complete.
    bool IsStoredComplete() const;
};

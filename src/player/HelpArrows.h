#pragma once

#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/WeakRef.h"
#include "player/HelpArrow.h"

// A group of help arrows switched on and off together (say, while an upgrade there can be bought).
class HelpArrows : public Component {
  public:
    std::vector<WeakRef<HelpArrow>> helpArrows;
    // True: helpArrows is kept as assigned. False: Awake fills it with the active arrows below the group.
    bool customData = false;

    void Awake() override;
    void SetActiveArrows(bool value);
};

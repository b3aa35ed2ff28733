#pragma once

#include "platform/objects/Component.h"

// The quests of a world, as its child objects.
class QuestsController : public Component {
  public:
    // Starts every quest's initialisation, in child order.
    void InitQuests();
};

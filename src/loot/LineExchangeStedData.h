#pragma once

#include "platform/objects/EventList.h"

class LootDropArea;
class Transform;

// One step of a line exchanger: the drop area paid for it, the point the line object moves to once it
// is paid, and what happens when the line object gets there.
struct LineExchangeStedData {
    LootDropArea* lootDropArea = nullptr;
    Transform* linePointTransform = nullptr;
    EventList<> onEndLine;
};

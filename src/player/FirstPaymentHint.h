#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/WeakRef.h"

class HelpArrows;
class LootDropArea;

// Leads a new player to the world's first drop area: its help arrows show while that area shows and
// nothing has been paid into it yet, and go for good at the first payment (a restart after it keeps
// them off: the paid amount is saved, and once the room is open the area no longer shows).
class FirstPaymentHint : public Component {
  public:
    WeakRef<HelpArrows> arrows;
    WeakRef<LootDropArea> dropArea;

    void Update() override;

  private:
    void Show(bool value);

    bool shown_ = false;
};

/*
 * Checks the drop area each frame and passes only changes of visibility on to the arrows; once the
 * area is gone, complete or partly paid, it hides them and disables itself.
 */
#include "player/FirstPaymentHint.h"

#include "loot/LootDropArea.h"
#include "player/HelpArrows.h"

void FirstPaymentHint::Update() {
    const LootDropArea* area = dropArea.get();
    if (!area || area->isComplete || area->PaidFraction() > 0.0f) {
        Show(false);
        SetEnabled(false);
        return;
    }
    Show(area->gameObject->activeInHierarchy());
}

void FirstPaymentHint::Show(bool value) {
    if (shown_ == value)
        return;
    shown_ = value;
    if (HelpArrows* group = arrows.get())
        group->SetActiveArrows(value);
}

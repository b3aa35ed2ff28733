/*
 * Gathers the arrows below the group unless they were assigned, and switches those that still
 * exist together.
 */
#include "player/HelpArrows.h"

void HelpArrows::Awake() {
    if (customData)
        return;
    helpArrows.clear();
    for (HelpArrow* arrow : gameObject->GetComponentsInChildren<HelpArrow>())
        helpArrows.emplace_back(arrow);
}

void HelpArrows::SetActiveArrows(bool value) {
    for (const WeakRef<HelpArrow>& arrow : helpArrows) {
        if (arrow)
            arrow->SetActive(value);
    }
}

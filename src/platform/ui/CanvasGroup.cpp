/*
 * Lists the group's opacity and input switches in the inspector panel.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/ui/FieldPanel.h"

void CanvasGroup::Inspect(FieldPanel& inspector) {
    inspector.Float("alpha", alpha);
    inspector.Bool("interactable", interactable);
    inspector.Bool("blocks raycasts", blocksRaycasts);
}

#include "platform/ui/CanvasGroup.h"

#include "platform/ui/FieldInspector.h"

void CanvasGroup::Inspect(FieldInspector& inspector) {
    inspector.Float("alpha", alpha);
    inspector.Bool("interactable", interactable);
    inspector.Bool("blocks raycasts", blocksRaycasts);
}

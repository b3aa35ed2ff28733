#include "platform/ui/UIButton.h"

#include <string>

#include "platform/ui/FieldInspector.h"

void UIButton::Inspect(FieldInspector& inspector) {
    inspector.Bool("interactable", interactable);
    inspector.Note("listeners", std::to_string(onClick.listenerCount()));
    if (inspector.Button("click"))
        onClick.Invoke();
}

/*
 * Shows the button's state to a developer, whose click fires onClick even when `interactable` is
 * off.
 */
#include "platform/ui/UIButton.h"

#include <string>

#include "platform/ui/FieldPanel.h"

void UIButton::Inspect(FieldPanel& inspector) {
    inspector.Bool("interactable", interactable);
    inspector.Note("listeners", std::to_string(onClick.listenerCount()));
    if (inspector.Button("click"))
        onClick.Invoke();
}

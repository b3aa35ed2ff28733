/*
 * Computes the point the bar hangs from and offers part of its fields for editing.
 */
#include "platform/render/FloatingBar.h"

#include "platform/ui/FieldPanel.h"

glm::vec3 FloatingBar::anchorPosition() const {
    // The offset is added unrotated, whichever way the object faces.
    return transform().position() + worldOffset;
}

void FloatingBar::Inspect(FieldPanel& inspector) {
    inspector.Float("fill amount", fillAmount);
    inspector.Bool("second fill", showSecondFill);
    inspector.Float("second fill amount", secondFillAmount);
    inspector.Color("fill colour", fillColor);
    inspector.Vec2("size", size);
}

/*
 * Offers the label's text, font size, colour and outline width for live editing.
 */
#include "platform/ui/TextLabel.h"

#include "platform/ui/FieldPanel.h"

void TextLabel::Inspect(FieldPanel& inspector) {
    inspector.Text("text", text);
    inspector.Float("font size", fontSize);
    inspector.Color("colour", color);
    inspector.Float("outline width", outlineWidth);
}

#include "platform/TextLabel.h"

#include "platform/ui/FieldInspector.h"

void TextLabel::Inspect(FieldInspector& inspector) {
    inspector.Text("text", text);
    inspector.Float("font size", fontSize);
    inspector.Color("colour", color);
    inspector.Float("outline width", outlineWidth);
}

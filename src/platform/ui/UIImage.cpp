#include "platform/ui/UIImage.h"

#include "platform/ui/FieldInspector.h"

void UIImage::Inspect(FieldInspector& inspector) {
    inspector.Color("colour", color);
    inspector.Float("fill amount", fillAmount);
    inspector.Float("corner radius", cornerRadius);
    inspector.Text("sprite", sprite);
    inspector.Bool("raycast target", raycastTarget);
}

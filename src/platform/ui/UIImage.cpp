/*
 * Offers a few image fields to a panel by reference, so that an edit changes the image directly.
 */
#include "platform/ui/UIImage.h"

#include "platform/ui/FieldPanel.h"

void UIImage::Inspect(FieldPanel& inspector) {
    inspector.Color("colour", color);
    inspector.Float("fill amount", fillAmount);
    inspector.Float("corner radius", cornerRadius);
    inspector.Text("sprite", sprite);
    inspector.Bool("raycast target", raycastTarget);
}

/*
 * Offers setters that ignore a null part, so a shop entry can fill itself in without checking each
 * one, and builds the price text.
 */
#include "upgrades/ShopView.h"

#include "core/StringFormats.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"

std::string ShopView::PriceText(uint64_t price) {
    // The leading tag stands for the coin picture, so the label has to draw rich text.
    return "<sprite=0>" + StringFormats::FormatUlong(price, 3);
}

void ShopView::SetText(TextLabel* label, const std::string& text) {
    if (label != nullptr)
        label->text = text;
}

void ShopView::SetSprite(UIImage* image, const std::string& sprite) {
    if (image != nullptr)
        image->sprite = sprite;
}

void ShopView::SetColour(UIImage* image, glm::vec4 colour) {
    if (image != nullptr)
        image->color = colour;
}

void ShopView::SetShown(GameObject* object, bool shown) {
    if (object != nullptr)
        object->SetActive(shown);
}

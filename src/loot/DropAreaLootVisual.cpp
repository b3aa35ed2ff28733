/*
 * Writes a label's text and picture. The UpdateData overloads all end in UpdateText and
 * UpdateSprite, which skip a part that is not set, so a label may have only one of the two.
 */
#include "loot/DropAreaLootVisual.h"

#include "core/StringFormats.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/TextLabel.h"

std::string DropAreaLootVisual::AmountText(int32_t currAmount, int32_t totalAmount) {
    return StringFormats::FormatInt(currAmount, 3) + "/" + StringFormats::FormatInt(totalAmount, 3);
}

void DropAreaLootVisual::SetActive(bool value) {
    gameObject->SetActive(value);
}

void DropAreaLootVisual::UpdateData(int32_t currAmount, int32_t totalAmount, const std::string& sprite) {
    UpdateData(AmountText(currAmount, totalAmount), sprite);
}

// Leaves the picture as it is, for when only the amounts have changed.
void DropAreaLootVisual::UpdateData(int32_t currAmount, int32_t totalAmount) {
    UpdateText(AmountText(currAmount, totalAmount));
}

void DropAreaLootVisual::UpdateData(const std::string& text, const std::string& sprite) {
    UpdateText(text);
    UpdateSprite(sprite);
}

void DropAreaLootVisual::UpdateText(const std::string& text) {
    if (amountText)
        amountText->text = text;
}

void DropAreaLootVisual::UpdateSprite(const std::string& sprite) {
    if (lootSpriteRenderer)
        lootSpriteRenderer->sprite = sprite;
}

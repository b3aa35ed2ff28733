#include "loot/LootBar.h"

#include "core/StringFormats.h"
#include "platform/TextLabel.h"
#include "platform/ui/UIImage.h"

namespace {
constexpr int32_t kAmountDigits = 3;
}  // namespace

void LootBar::SetActive(bool value) {
    isActive = value;
    gameObject->SetActive(value);
}

void LootBar::SetBar(LootData::LootType kind, const std::string& lootSprite, uint64_t lootAmount) {
    lootType = kind;
    SetBarSprite(lootSprite);
    SetBarText(lootAmount);
}

void LootBar::SetBarSprite(const std::string& lootSprite) {
    if (lootImage)
        lootImage->sprite = lootSprite;
}

void LootBar::SetBarText(uint64_t lootAmount) {
    amount = lootAmount;
    if (amountText)
        amountText->text = StringFormats::FormatUlong(lootAmount, kAmountDigits);
}

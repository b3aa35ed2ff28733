/*
 * Shows a loot kind's picture and amount on one bar, and keeps the kind, amount and in-use flag
 * that LootBarsController reads back to choose and save bars.
 */
#include "loot/LootBar.h"

#include "components/ScalePunch.h"
#include "core/StringFormats.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"

namespace {
constexpr int32_t kAmountDigits = 3;
// The atlas's picture of loot in general, for kinds whose own picture it lacks.
constexpr const char* kAnyLootSprite = "loot";
constexpr float kPunchStrength = 0.12f;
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
    // Find gives a negative index for a picture the atlas lacks.
    if (lootImage)
        lootImage->sprite = SpriteAtlas::Find(lootSprite) >= 0 ? lootSprite : kAnyLootSprite;
}

void LootBar::SetBarText(uint64_t lootAmount) {
    // Stored even without a label, because the controller compares the next amount with it.
    amount = lootAmount;
    if (amountText)
        amountText->text = StringFormats::FormatUlong(lootAmount, kAmountDigits);
}

void LootBar::Punch() {
    if (auto* punch = GetComponent<ScalePunch>())
        punch->Punch(kPunchStrength);
}

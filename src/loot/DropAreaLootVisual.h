#pragma once

#include <cstdint>
#include <string>

#include "loot/LootData.h"
#include "platform/objects/Component.h"

class SpriteRenderer;
class TextLabel;

// One label of a drop area: "paid/required" next to the picture of the kind it stands for.
class DropAreaLootVisual : public Component {
  public:
    TextLabel* amountText = nullptr;
    SpriteRenderer* lootSpriteRenderer = nullptr;
    LootData::LootType lootType = LootData::LootType::Brick_1;

    // The label text for a paid and a required amount.
    static std::string AmountText(int32_t currAmount, int32_t totalAmount);

    void SetActive(bool value);
    void UpdateData(int32_t currAmount, int32_t totalAmount, const std::string& sprite);
    void UpdateData(int32_t currAmount, int32_t totalAmount);
    void UpdateData(const std::string& text, const std::string& sprite);
    void UpdateText(const std::string& text);
    void UpdateSprite(const std::string& sprite);
};

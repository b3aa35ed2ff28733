#pragma once

#include <cstdint>
#include <string>

#include "loot/LootData.h"
#include "platform/objects/Component.h"

class TextLabel;
class UIImage;

// One bar of the bag's row on screen: a loot kind's icon and the amount the bag holds of it.
class LootBar : public Component {
  public:
    UIImage* lootImage = nullptr;
    TextLabel* amountText = nullptr;
    LootData::LootType lootType = LootData::LootType::Brick_1;
    uint64_t amount = 0;
    // The bar is in use, and so shown.
    bool isActive = false;

    void SetActive(bool value);
    void SetBar(LootData::LootType lootType, const std::string& lootSprite, uint64_t lootAmount);
    // A picture the sprite atlas lacks shows as its picture of loot in general.
    void SetBarSprite(const std::string& lootSprite);
    // The amount in the compact form of three significant digits.
    void SetBarText(uint64_t lootAmount);
    // A short swell of the bar, when the bag has just gained some of its kind.
    void Punch();
};

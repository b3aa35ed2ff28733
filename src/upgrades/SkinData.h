#pragma once

#include <cstdint>

class SkinButton;

// One hat of the hat shop: what it costs, the health it adds while bought, and whether it is bought.
struct SkinData {
    int32_t skinID = 0;  // the start of its saved key; equals its position in the shop's list
    int32_t plusHPValue = 0;
    SkinButton* skinButton = nullptr;
    uint64_t price = 0;
    bool canBuy = false;  // the bag held the price when last looked at
    bool isOpen = false;  // bought
};

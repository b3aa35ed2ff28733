/*
 * Shows one shop entry from the flags it is given and passes presses on with its `skinID`. It
 * stores no bought or worn state, so the controller must call SetData again after a change.
 */
#include "upgrades/SkinButton.h"

#include "platform/ui/UIButton.h"
#include "upgrades/ShopView.h"
#include "upgrades/SkinsController.h"

void SkinButton::SetData(uint64_t price, bool canbuy, bool bought, bool equiped, const std::string& text) {
    ShopView::SetText(statText, text);
    ShopView::SetText(priceText, ShopView::PriceText(price));
    SetActiveButton(canbuy, bought, equiped);
}

void SkinButton::SetActiveButton(bool canBuy, bool bought, bool equiped) {
    // A bought hat keeps the active background even when the bag could not pay for it.
    ShopView::SetColour(bgImage, canBuy || bought ? bgImageActiveSprite : bgImageDActiveSprite);
    ShopView::SetShown(equipButtonObj, bought && !equiped);
    ShopView::SetShown(upgradeButtonObj, !bought);
    ShopView::SetShown(selectedObj, equiped);
    // The buy button is hidden by now, so its colour and pressability no longer matter.
    if (bought)
        return;
    ShopView::SetColour(buttonImage, canBuy ? buttonImageActiveSprite : buttonImageDActiveSprite);
    if (upgradeButton != nullptr)
        upgradeButton->interactable = canBuy;
}

void SkinButton::Buy() {
    if (SkinsController::instance)
        SkinsController::instance->Buy(skinID);
}

void SkinButton::Equip() {
    if (SkinsController::instance)
        SkinsController::instance->EquipSkin(skinID, true);
}

/*
 * Paints one upgrade entry from values handed in, deciding nothing about the sale itself. SetData
 * fills the texts and the picture, lets SetActiveButton choose colours and signs, and finishes
 * with SetLast, which overrides part of that choice.
 */
#include "upgrades/UpgradeButton.h"

#include "core/StringFormats.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "upgrades/ShopView.h"

void UpgradeButton::SetData(int32_t level, uint64_t price, int32_t dps, const std::string& icoSprite,
                            bool isActive, bool isLastUpgrade, bool onNextStage) {
    ShopView::SetText(levelText, std::to_string(level));
    ShopView::SetText(priceText, ShopView::PriceText(price));
    ShopView::SetText(dpsText, StringFormats::FormatInt(dps, 3) + "/s");
    SetActiveButton(isActive, onNextStage, isLastUpgrade);
    ShopView::SetSprite(icoImage, icoSprite);
    SetLast(isLastUpgrade);
}

void UpgradeButton::SetActiveButton(bool canBuy, bool onNextStage, bool isLastUpgrade) {
    ShopView::SetColour(bgImage, canBuy ? bgImageActiveSprite : bgImageDActiveSprite);
    ShopView::SetColour(buttonImage, canBuy ? buttonImageActiveSprite : buttonImageDActiveSprite);
    if (upgradeButton != nullptr) {
        upgradeButton->interactable = canBuy;
        // Without coins the button stays visible but can't be pressed; it disappears here only
        // when the next world is needed.
        upgradeButton->gameObject->SetActive(!onNextStage);
    }
    ShopView::SetShown(upgradeArrowObj, canBuy && !isLastUpgrade);
    ShopView::SetShown(onNextStageObj, onNextStage);
    ShopView::SetShown(maxedObj, isLastUpgrade);
}

// Has to follow SetActiveButton, which may have just shown the button and dimmed the background.
// False needs no undoing, as SetActiveButton sets both afresh.
void UpgradeButton::SetLast(bool value) {
    if (!value)
        return;
    ShopView::SetColour(bgImage, bgImageActiveSprite);
    if (upgradeButton != nullptr)
        upgradeButton->gameObject->SetActive(false);
}

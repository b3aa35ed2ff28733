#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <string>

#include "platform/objects/Component.h"

class GameObject;
class TextLabel;
class UIButton;
class UIImage;

// The view of one weapon upgrade in the weapons panel: level, price, damage per second, the weapon's
// picture, and which of buy button, "next world" sign and "maxed" sign shows. The interface draws shapes,
// so the background's and the button face's looks for buyable and not buyable are colours.
class UpgradeButton : public Component {
  public:
    TextLabel* levelText = nullptr;
    TextLabel* priceText = nullptr;
    TextLabel* dpsText = nullptr;
    UIImage* icoImage = nullptr;
    UIImage* bgImage = nullptr;
    glm::vec4 bgImageActiveSprite{1.0f};
    glm::vec4 bgImageDActiveSprite{1.0f};
    UIButton* upgradeButton = nullptr;
    UIImage* buttonImage = nullptr;
    glm::vec4 buttonImageActiveSprite{1.0f};
    glm::vec4 buttonImageDActiveSprite{1.0f};
    GameObject* upgradeArrowObj = nullptr;
    GameObject* onNextStageObj = nullptr;
    GameObject* maxedObj = nullptr;

    void SetData(int32_t level, uint64_t price, int32_t dps, const std::string& icoSprite, bool isActive,
                 bool isLastUpgrade, bool onNextStage);
    void SetActiveButton(bool canBuy, bool onNextStage, bool isLastUpgrade);
    void SetLast(bool value);
};

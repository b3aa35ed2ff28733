#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <string>

#include "platform/objects/Component.h"

class GameObject;
class TextLabel;
class UIButton;
class UIImage;

// One hat in the hat shop's panel: its health bonus, its price, and which of buy button, wear button
// and "worn" sign shows. The looks for affordable and not are colours, as the interface draws shapes.
class SkinButton : public Component {
  public:
    TextLabel* statText = nullptr;
    TextLabel* priceText = nullptr;
    UIImage* icoImage = nullptr;
    UIImage* bgImage = nullptr;
    glm::vec4 bgImageActiveSprite{1.0f};
    glm::vec4 bgImageDActiveSprite{1.0f};
    GameObject* selectedObj = nullptr;
    GameObject* equipButtonObj = nullptr;
    GameObject* upgradeButtonObj = nullptr;
    UIButton* upgradeButton = nullptr;
    UIImage* buttonImage = nullptr;
    glm::vec4 buttonImageActiveSprite{1.0f};
    glm::vec4 buttonImageDActiveSprite{1.0f};
    int32_t skinID = 0;

    void SetData(uint64_t price, bool canbuy, bool bought, bool equiped, const std::string& statText);
    void SetActiveButton(bool canBuy, bool bought, bool equiped);
    // Bound to the buy and wear buttons.
    void Buy();
    void Equip();
};

#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <string>

class GameObject;
class TextLabel;
class UIImage;

// What the shop entries share in showing themselves: each step leaves out a part the entry lacks.
class ShopView {
  public:
    // A price as the shops write it: the coin picture, then the amount in the game's number format.
    static std::string PriceText(uint64_t price);
    static void SetText(TextLabel* label, const std::string& text);
    static void SetSprite(UIImage* image, const std::string& sprite);
    static void SetColour(UIImage* image, glm::vec4 colour);
    static void SetShown(GameObject* object, bool shown);
};

#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "platform/objects/Component.h"

// A rich-text label. Under a canvas it fills its object's UIRect; anywhere else it is a label in the
// world, drawn upright over the scene at its object's position (damage numbers, signs over drop areas).
// Its text may hold tags (see RichText): <size=40>, <size=80%>, </size>, <color=#ffcc00>, <color=red>,
// </color>, <sprite=0> (picture 0 of `spriteSheet`), <sprite name=coin>. Line breaks start new lines.
// Sizes are reference units (a 960-unit-high screen); a world label's size does not change with distance.
class TextLabel : public Component {
  public:
    enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    std::string text;
    float fontSize = 36.0f;
    glm::vec4 color{1.0f};
    Alignment alignment = Alignment::Center;
    // A dark rim around every glyph keeps light text readable over a bright world; 0 for none.
    float outlineWidth = 0.0f;
    glm::vec4 outlineColor{0.18f, 0.13f, 0.26f, 1.0f};
    // Pictures that <sprite=N> picks by index.
    std::vector<std::string> spriteSheet{"coin", "brick", "loot"};
    // Takes pointer presses that land on its rectangle.
    bool raycastTarget = false;

    void Inspect(FieldPanel& inspector) override;
};

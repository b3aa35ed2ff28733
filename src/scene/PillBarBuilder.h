#pragma once

#include <glm/vec2.hpp>

class GameObject;
class Scene;
class TextLabel;
class UIImage;
class UIRect;

// The game's pill-shaped interface bars (the bag bars, the weapon bar): a cream pill with an ink rim,
// an icon at its left end and a text centred in the rest. Sizes are reference units.
class PillBarBuilder {
  public:
    struct Style {
        glm::vec2 size{128.0f, 50.0f};
        float iconSize = 58.0f;
        float iconLeft = -6.0f;  // the icon's left edge from the pill's; negative reaches beyond it
        float fontSize = 30.0f;
    };

    // The pill on `bar`, sized by the style; the caller places its rectangle. A pill that does not
    // take presses lets them through to the play area.
    static UIRect* AddPill(GameObject& bar, const Style& style, bool takesPresses);
    static UIImage* AddIcon(Scene& scene, GameObject& bar, const Style& style);
    static TextLabel* AddText(Scene& scene, GameObject& bar, const Style& style, const char* name);
};

#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

class ClickableButton;
class GameObject;
class Scene;
class TextLabel;
class UIImage;

// The pieces the shop panels are made of, in the look of the bag bars: cream shapes with rounded
// corners and an ink rim, ink text. Positions and sizes are reference units inside the parent, from its
// centre.
class PanelParts {
  public:
    static const glm::vec4 kInk;
    static const glm::vec4 kCream;
    static const glm::vec4 kGrey;
    static const glm::vec4 kBuyGreen;

    static GameObject* Place(Scene& scene, GameObject& parent, const char* name, glm::vec2 size,
                             glm::vec2 position);
    static UIImage* AddRounded(GameObject& object, glm::vec4 colour);
    static TextLabel* AddLabel(Scene& scene, GameObject& parent, const char* name, glm::vec2 size,
                               glm::vec2 position, float fontSize);
    // A rounded button that fires `press` once per press (ClickableButton: a click sound, the lock
    // against double presses, a haptic tick) and sinks while held, then pops; an empty `press` leaves the
    // binding to the caller.
    static ClickableButton* AddButton(Scene& scene, GameObject& parent, const char* name, glm::vec2 size,
                                      glm::vec2 position, glm::vec4 colour, std::function<void()> press);
};

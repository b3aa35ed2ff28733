#pragma once

#include <glm/vec2.hpp>

#include "platform/objects/WeakRef.h"

class Scene;
class UIButton;

// Routes the one pointer between the interface and the play area. A press that lands on an element
// that takes presses (a button, an image with raycastTarget) belongs to the interface until it is
// released: the play area (Input) sees none of it, and releasing over the button it went down on fires
// that button's onClick. Any other press, with its moves and release, goes to Input as the joystick's.
// The window runner, the screenshot drag and tests feed it; it keeps its state per scene.
class InterfacePointer {
  public:
    // Returns true when the interface took the press.
    static bool PointerDown(Scene& scene, glm::vec2 screen);
    static void PointerMove(Scene& scene, glm::vec2 screen);
    static void PointerUp(Scene& scene, glm::vec2 screen);
    // True while a press that the interface took is held.
    static bool isCaptured(Scene& scene);

  private:
    void Release();

    bool captured_ = false;
    WeakRef<UIButton> pressed_;
};

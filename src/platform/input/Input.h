#pragma once

#include <glm/vec2.hpp>

// The one pointer (mouse or a touch) and the keyboard as the game reads them. Positions are screen
// pixels from the top-left corner, y down. The window runner (or a test, or the autoplay bot) feeds it:
// a press that the interface did not take arrives here as a press on the play area.
class Input {
  public:
    // Fed by the runner, once per frame before the scene's frame runs.
    static void BeginFrame();
    static void PointerDown(glm::vec2 position);
    static void PointerMove(glm::vec2 position);
    static void PointerUp(glm::vec2 position);
    // Arrow and WASD keys as a direction: x right, y up, each -1, 0 or 1.
    static void SetKeyboardDirection(glm::vec2 direction);
    // How many fingers are on the screen (the mouse counts as none).
    static void SetTouchCount(int count);
    static void Reset();

    // Read by the game.
    static bool pointerHeld();
    static bool pointerPressedThisFrame();
    static bool pointerReleasedThisFrame();
    static glm::vec2 pointerPosition();
    static glm::vec2 keyboardDirection();
    static int touchCount();
};

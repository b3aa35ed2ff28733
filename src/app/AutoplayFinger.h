#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

// The autoplay bot's finger on the play area, fed to Input as a player's touch would be: it goes down
// at a fixed point of the lower screen, where the floating joystick then appears, and slides from there
// toward the direction to walk, beyond the knob's full travel so that the character walks at full speed.
class AutoplayFinger {
  public:
    // Where the finger goes down, as fractions of the screen, and how far it slides (reference units of
    // a 960-unit-high screen, as the joystick measures).
    static constexpr float kPressX = 0.5f;
    static constexpr float kPressY = 0.72f;
    static constexpr float kSlideUnits = 110.0f;

    // Holds the finger toward `screenDirection` (unit, screen pixels, y down). A finger that is up goes
    // down first and slides from the next frame on, so the joystick opens under it; one lifted in this
    // frame stays up until the next, as a real finger would (a lift and a press in one frame would
    // leave the joystick closed).
    void Hold(glm::vec2 screenDirection);
    void Lift();
    bool isDown() const { return down_; }

  private:
    static glm::vec2 PressPoint();

    bool down_ = false;
    int64_t liftFrame_ = -1;
};

#pragma once

#include <cstdint>

// Frame pacing requested by the game, honoured by the window runner, the application's focus, and the
// game's request to end the program (the window runner closes after the frame that asked).
class Application {
  public:
    // Frames per second the window runner caps at; 0 or less means uncapped.
    static inline int32_t targetFrameRate = 60;
    // Vertical blanks to wait per frame: 0 switches vertical sync off.
    static inline int32_t vSyncCount = 1;
    static inline bool isFocused = true;
    static inline bool quitRequested = false;

    static void Quit() { quitRequested = true; }
};

#pragma once

// Size of the drawable area in pixels; the window runner keeps it current (headless: the default window
// size).
class Screen {
  public:
    static inline int width = 540;
    static inline int height = 960;
};

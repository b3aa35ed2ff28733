#pragma once

#include <cstdint>

// The game clock. The runner advances it once per frame: by real elapsed time in the window, by a fixed
// step in headless runs, so that a headless run is the same every time for a given seed.
class Time {
  public:
    // Seconds of the last frame, scaled by timeScale.
    static float deltaTime() { return static_cast<float>(deltaTime_); }
    static float unscaledDeltaTime() { return static_cast<float>(unscaledDeltaTime_); }
    // Scaled seconds since the clock was reset.
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    // Unscaled seconds since the clock was reset; real time in the window.
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static float realtimeSinceStartup() { return unscaledTime(); }
    static int64_t frameCount() { return frameCount_; }

    static inline float timeScale = 1.0f;
    // The longest step one frame may take; longer real gaps (a stall, a debugger) are cut to this.
    static inline double maximumDeltaTime = 1.0 / 3.0;

    // Starts a new frame that lasted `unscaledSeconds`.
    static void Advance(double unscaledSeconds);
    // Back to frame 0 and time 0, scale 1.
    static void Reset();

  private:
    static inline double deltaTime_ = 0.0;
    static inline double unscaledDeltaTime_ = 0.0;
    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline int64_t frameCount_ = 0;
};

#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The device's vibration motor. On desktops it drives the first SDL haptic device or game controller
// that can rumble, once the window runner has opened one (OpenDevice); with none it does nothing. Every
// request is recorded either way, so that tests and tools can read what the game asked for.
class Vibrator {
  public:
    // Looks for a rumbling device; the window runner calls it once SDL is up. True when one was found.
    static bool OpenDevice();
    static void CloseDevice();

    // Rumbles for `milliseconds`.
    static void Vibrate(int64_t milliseconds);
    // Plays a pattern of alternating pauses and rumbles in milliseconds, the first a pause; from its end
    // it starts over at index `repeat` (none when negative or past the end).
    static void Vibrate(std::span<const int64_t> pattern, int repeat);
    static void Cancel();
    // Moves a pattern on by the frame's real time; the window runner calls it once per frame.
    static void Advance(double seconds);

    static bool hasDevice();
    static int64_t requestedMilliseconds() { return requestedMilliseconds_; }
    static bool patternPlaying() { return !pattern_.empty(); }
    static void ResetRecord();

  private:
    static void StartRumble(int64_t milliseconds);
    static void StopRumble();
    static void EnterStep(size_t step);

    static inline int64_t requestedMilliseconds_ = 0;  // summed over every rumble asked for
    static inline std::vector<int64_t> pattern_;
    static inline int repeat_ = -1;
    static inline size_t step_ = 0;
    static inline double stepLeft_ = 0.0;  // seconds left of the current step
};

#pragma once

#include <cstdint>
#include <span>

// The vibration motor as the game asks for it: long buzzes and patterns, as opposed to the short haptic
// taps of pick-ups and presses (Haptics). On desktops the platform's Vibrator rumbles a game controller
// or haptic device where there is one.
class AndroidVibroController {
  public:
    static constexpr int64_t kDefaultMilliseconds = 250;

    static void Vibrate();
    static void Vibrate(int64_t milliseconds);
    static void Vibrate(std::span<const int64_t> pattern, int repeat);
    static void Cancel();
    // Whether something can vibrate; on desktops, whether a rumbling device was found.
    static bool HasVibrator();
    // Whether the game runs on Android, where the phone's own motor is used.
    static bool isAndroid();
};

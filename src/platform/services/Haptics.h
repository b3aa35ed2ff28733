#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Short haptic feedbacks of the phone's haptic package (pick-ups, chest drops, button presses). This
// build drives no haptic hardware: the local implementation counts every request by kind, so that tests
// and tools can read what the game asked for.
class Haptics {
  public:
    // The kinds of the haptic package, in its order.
    enum class HapticTypes : int32_t {
        Selection = 0,
        LightImpact = 1,
        MediumImpact = 2,
        HeavyImpact = 3,
        Success = 4,
        Warning = 5,
        Failure = 6,
        None = 7,
    };

    static void Trigger(HapticTypes type);
    // How many pulses of this kind were requested since the last ResetRecord.
    static int64_t RequestCount(HapticTypes type);
    static void ResetRecord();

  private:
    static constexpr size_t kTypeCount = 8;
    static inline std::array<int64_t, kTypeCount> requests_{};
};

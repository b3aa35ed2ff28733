/*
 * Plays single rumbles and timed patterns on one SDL device, held in file-level handles. A pattern
 * is a small state machine: Vibrate stores it and enters step 0, Advance uses up frame time and
 * enters later steps, and EnterStep starts or stops the motor. An empty pattern_ means that none
 * is playing.
 */
#include "platform/services/Vibrator.h"

#include <SDL.h>

#include <algorithm>

namespace {

SDL_Haptic* haptic = nullptr;
SDL_GameController* controller = nullptr;

// Clamps before narrowing, so that a negative length becomes 0 instead of a huge unsigned one;
// 90000 becomes 60000.
uint32_t RumbleLength(int64_t milliseconds) {
    return static_cast<uint32_t>(std::clamp<int64_t>(milliseconds, 0, 60'000));
}

SDL_GameController* OpenRumblingController() {
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (!SDL_IsGameController(index))
            continue;
        SDL_GameController* opened = SDL_GameControllerOpen(index);
        if (opened != nullptr && SDL_GameControllerHasRumble(opened))
            return opened;
        if (opened != nullptr)
            SDL_GameControllerClose(opened);
    }
    return nullptr;
}

SDL_Haptic* OpenRumblingHaptic() {
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* opened = SDL_HapticOpen(index);
        // SDL needs the rumble effect initialised before SDL_HapticRumblePlay can use it.
        if (opened != nullptr && SDL_HapticRumbleSupported(opened) == SDL_TRUE &&
            SDL_HapticRumbleInit(opened) == 0)
            return opened;
        if (opened != nullptr)
            SDL_HapticClose(opened);
    }
    return nullptr;
}

}  // namespace

bool Vibrator::OpenDevice() {
    if (hasDevice())
        return true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER) != 0)
        return false;
    // A controller wins; haptic devices are tried only without one, so at most one handle is set.
    controller = OpenRumblingController();
    if (controller == nullptr)
        haptic = OpenRumblingHaptic();
    return hasDevice();
}

void Vibrator::CloseDevice() {
    // Must come first, while the handles are still open to take the stop.
    Cancel();
    if (controller != nullptr)
        SDL_GameControllerClose(controller);
    if (haptic != nullptr)
        SDL_HapticClose(haptic);
    controller = nullptr;
    haptic = nullptr;
}

bool Vibrator::hasDevice() {
    return controller != nullptr || haptic != nullptr;
}

void Vibrator::Vibrate(int64_t milliseconds) {
    // Drops a running pattern, whose next step would otherwise cut into this rumble.
    pattern_.clear();
    StartRumble(milliseconds);
}

void Vibrator::Vibrate(std::span<const int64_t> pattern, int repeat) {
    Cancel();
    if (pattern.empty())
        return;
    pattern_.assign(pattern.begin(), pattern.end());
    for (int64_t& length : pattern_)
        length = std::max<int64_t>(length, 0);
    // With three steps, repeat 2 is kept, while 3 or -4 becomes -1, which ends the pattern after
    // its last step.
    repeat_ = repeat >= 0 && static_cast<size_t>(repeat) < pattern_.size() ? repeat : -1;
    EnterStep(0);
}

void Vibrator::Cancel() {
    pattern_.clear();
    StopRumble();
}

// Carries time left over from one step into the next. With {100, 200}, Advance(0.15) uses up the
// 0.1 s pause, enters the rumble with 0.05 s over and leaves 0.15 s of it.
void Vibrator::Advance(double seconds) {
    // A pattern of only zero-length steps would never pass time: each loop round takes one step.
    for (size_t guard = 0; !pattern_.empty() && guard <= pattern_.size(); ++guard) {
        if (stepLeft_ > seconds) {
            stepLeft_ -= seconds;
            return;
        }
        seconds -= stepLeft_;
        const size_t next = step_ + 1;
        if (next < pattern_.size())
            EnterStep(next);
        else if (repeat_ >= 0)
            EnterStep(static_cast<size_t>(repeat_));
        else
            Cancel();
    }
}

void Vibrator::ResetRecord() {
    requestedMilliseconds_ = 0;
}

void Vibrator::EnterStep(size_t step) {
    step_ = step;
    stepLeft_ = static_cast<double>(pattern_[step]) / 1000.0;
    // Parity follows the index in the pattern, so a repeat from an odd index starts with a rumble.
    const bool rumbles = step % 2 == 1;
    if (rumbles)
        StartRumble(pattern_[step]);
    else
        StopRumble();
}

void Vibrator::StartRumble(int64_t milliseconds) {
    const uint32_t length = RumbleLength(milliseconds);
    // Counts the clamped length, device or not; a repeating pattern adds its rumbles again on each
    // round.
    requestedMilliseconds_ += length;
    if (controller != nullptr)
        SDL_GameControllerRumble(controller, 0xC000, 0xC000, length);
    else if (haptic != nullptr)
        SDL_HapticRumblePlay(haptic, 0.75f, length);
}

void Vibrator::StopRumble() {
    if (controller != nullptr)
        SDL_GameControllerRumble(controller, 0, 0, 0);
    else if (haptic != nullptr)
        SDL_HapticRumbleStop(haptic);
}

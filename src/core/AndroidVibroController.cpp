/*
 * Forwards each request to the platform's Vibrator, adding only a default length and a platform
 * test.
 */
#include "core/AndroidVibroController.h"

#include "platform/services/Vibrator.h"

void AndroidVibroController::Vibrate() {
    Vibrate(kDefaultMilliseconds);
}

void AndroidVibroController::Vibrate(int64_t milliseconds) {
    Vibrator::Vibrate(milliseconds);
}

void AndroidVibroController::Vibrate(std::span<const int64_t> pattern, int repeat) {
    Vibrator::Vibrate(pattern, repeat);
}

void AndroidVibroController::Cancel() {
    Vibrator::Cancel();
}

bool AndroidVibroController::HasVibrator() {
    return Vibrator::hasDevice();
}

// Settled at compile time, so it tells nothing about a motor being present; HasVibrator asks that
// at run time.
bool AndroidVibroController::isAndroid() {
#if defined(__ANDROID__)
    return true;
#else
    return false;
#endif
}

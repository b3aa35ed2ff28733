/*
 * Keeps the sound clock by subtracting paused time: paused at 10 s and resumed at 15 s, it reads
 * 11 at 16 s.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioDevice.h"
#include "platform/time/Time.h"

void AudioListener::SetPause(bool paused) {
    if (paused == pause)
        return;
    const double now = Time::unscaledTimeAsDouble();
    if (paused)
        pauseStartedAt_ = now;
    else
        pausedSeconds_ += now - pauseStartedAt_;
    pause = paused;
    AudioDevice::SetPaused(paused);
}

double AudioListener::time() {
    return (pause ? pauseStartedAt_ : Time::unscaledTimeAsDouble()) - pausedSeconds_;
}

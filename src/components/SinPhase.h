#pragma once

// The phase of a sine that runs while active and, once switched off, runs on to a full turn and rests
// there (sin = 0), so a pulsing thing settles at its middle instead of freezing mid-pulse.
class SinPhase {
  public:
    static constexpr float kFullTurn = 6.2831855f;

    float time = 0.0f;

    // Advances the phase by `speed` radians per second for `deltaTime` and returns its sine.
    float Advance(bool isActive, float speed, float deltaTime);
};

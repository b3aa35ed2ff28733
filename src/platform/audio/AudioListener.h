#pragma once

// The ears of the game. There is one listener and no placement: sounds play at their own volume in both
// speakers, as fits a game seen from above.
//
// The global pause is what the sound setting switches. While paused nothing is heard, sounds already
// playing hold their place (and resume where they were), and new sounds are dropped, not saved for later.
class AudioListener {
  public:
    // True while all audio is paused. Read it freely; change it through SetPause.
    static inline bool pause = false;
    static void SetPause(bool paused);

    // Seconds of sound heard so far: unscaled game time that stands still while paused. Sources time
    // their sounds by it.
    static double time();

  private:
    static inline double pausedSeconds_ = 0.0;
    static inline double pauseStartedAt_ = 0.0;
};

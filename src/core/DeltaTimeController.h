#pragma once

#include <string>

#include "platform/objects/Component.h"
#include "platform/objects/Notification.h"

// Keeps a last-seen moment of the game fresh under `key` (once a second while the game has focus) and
// measures the real time the game was away: closed, until Init, or unfocused, until focus returns.
class DeltaTimeController : public Component {
  public:
    static constexpr double kSaveInterval = 1.0;

    std::string key;
    // Seconds between the last-seen moment and the latest Init or return of focus; negative when the
    // clock was set back in between.
    double deltaTimeAfterPause = 0.0;
    // Raised once focus has returned and deltaTimeAfterPause is measured.
    Notification<> onAfterLostFocus;
    bool lostFocus = false;

    // Measures the time away, then keeps the moment fresh.
    void Init();
    void OnApplicationFocus(bool focused) override;

  private:
    void SetDeltaTimeAfterPause();
    void StartSaving();
    Routine TimeSaveRoutine();

    RoutineHandle saving_;
};

#include "core/DeltaTimeController.h"

#include <chrono>

#include "core/SpentTime.h"

void DeltaTimeController::Init() {
    SetDeltaTimeAfterPause();
    StartSaving();
}

// A report of focus gained while the controller already counts the game as focused stops the saving as a
// loss would, so the next return of focus measures from the last moment saved.
void DeltaTimeController::OnApplicationFocus(bool focused) {
    if (focused && lostFocus) {
        lostFocus = false;
        SetDeltaTimeAfterPause();
        onAfterLostFocus.Invoke();
        StartSaving();
        return;
    }
    lostFocus = true;
    StopCoroutine(saving_);
}

void DeltaTimeController::SetDeltaTimeAfterPause() {
    deltaTimeAfterPause = std::chrono::duration<double>(SpentTime::GetSpentTime(key)).count();
    SpentTime::SaveSpentTime(key);
}

void DeltaTimeController::StartSaving() {
    StopCoroutine(saving_);
    saving_ = StartCoroutine(TimeSaveRoutine());
}

Routine DeltaTimeController::TimeSaveRoutine() {
    while (true) {
        co_await WaitForSecondsRealtime(kSaveInterval);
        SpentTime::SaveSpentTime(key);
    }
}

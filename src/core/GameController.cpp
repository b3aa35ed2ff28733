#include "core/GameController.h"

#include <cmath>
#include <iostream>
#include <string>

#include "platform/application/Application.h"
#include "platform/application/Log.h"
#include "platform/math/MathUtil.h"
#include "platform/objects/Scene.h"
#include "platform/store/PreferenceStore.h"
#include "platform/time/Time.h"

void GameController::Awake() {
    RegisterInstance();
    Application::vSyncCount = 0;
    Application::targetFrameRate = targetFPS;
    Log::enabled = false;
    CheckResetData();
}

void GameController::Start() {
    StartCoroutine(ShowLoadingCover());
}

// Only a store without the version key holds no current data. A version value that is there but does
// not read as a number is damage to that one value, and wiping the progress for it would lose far more.
void GameController::CheckResetData() {
    if (PreferenceStore::GetInt(kVersionKey, 0) != 0)
        return;
    if (SaveIsOutdated()) {
        PreferenceStore::DeleteAll();
    } else {
        std::cerr
            << "brickhaul: the saved version value was damaged; kept the save and wrote the version again\n";
    }
    SaveVersion();
}

bool GameController::SaveIsOutdated() {
    return !PreferenceStore::HasKey(kVersionKey);
}

void GameController::SaveVersion() {
    PreferenceStore::SetInt(kVersionKey, 1);
}

void GameController::StartGame() {
    if (!started)
        started = true;
}

void GameController::Restart() {
    SetLoadingCoverVisible(true);
    gameObject->scene().Load();
}

void GameController::Leave() {
    Restart();
}

void GameController::LoadPlay() {
    gameObject->scene().LoadAsync();
}

Routine GameController::ShowLoadingCover() {
    SetLoadingCoverVisible(true);
    co_await WaitForSeconds(kLoadingCoverSeconds);
    SetLoadingCoverVisible(false);
    loaded = true;
}

Routine GameController::FPSRoutine() {
    for (;;) {
        // A frame of zero length (the very first) has no rate to show.
        if (Time::deltaTime() > 0.0f && fpsText) {
            fpsText->text = "fps " + std::to_string(MathUtil::RoundToInt(1.0f / Time::deltaTime()));
        }
        co_await WaitForSeconds(0.5);
    }
}

void GameController::SetLoadingCoverVisible(bool visible) {
    if (loadingMenu)
        loadingMenu->SetActive(visible);
}

#include "ui/PauseMenu.h"

#include "platform/application/Application.h"
#include "platform/objects/GameObject.h"
#include "platform/time/Time.h"
#include "ui/GameSounds.h"

void PauseMenu::Awake() {
    RegisterInstance();
}

// A menu that goes while open (the scene reloads under it) gives the clock back.
void PauseMenu::OnDestroy() {
    if (open_)
        Time::timeScale = timeScaleBefore_;
}

void PauseMenu::Toggle() {
    if (!instance)
        return;
    if (instance->isOpen())
        instance->Close();
    else
        instance->Open();
}

void PauseMenu::Open() {
    if (open_)
        return;
    open_ = true;
    timeScaleBefore_ = Time::timeScale;
    Time::timeScale = 0.0f;
    if (panel)
        panel->SetActive(true);
    GameSounds::Play(GameSounds::Sound::Button);
}

void PauseMenu::Close() {
    if (!open_)
        return;
    open_ = false;
    Time::timeScale = timeScaleBefore_;
    if (panel)
        panel->SetActive(false);
    GameSounds::Play(GameSounds::Sound::Button);
}

void PauseMenu::Quit() {
    GameSounds::Play(GameSounds::Sound::Button);
    Application::Quit();
}

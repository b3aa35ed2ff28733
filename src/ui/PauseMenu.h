#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"

// The pause menu that Escape (or the back key) opens over the game: the world stands still while it
// shows, and its buttons resume play or quit the game. It is the home of the settings to come. `panel`
// is what shows: hidden while the menu is closed.
class PauseMenu : public Component, public SingleInstance<PauseMenu> {
  public:
    GameObject* panel = nullptr;

    void Awake() override;
    void OnDestroy() override;

    static void Toggle();
    void Open();
    void Close();
    void Resume() { Close(); }
    void Quit();
    bool isOpen() const { return open_; }

  private:
    bool open_ = false;
    float timeScaleBefore_ = 1.0f;
};

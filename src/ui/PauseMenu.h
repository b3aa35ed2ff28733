#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"

class ScalePunch;
class UIMenu;

// The settings menu that the HUD's settings button, Escape or the back key opens over the game. It is a
// UIMenu shown through the menus' queue; the world stands still while it shows, and its buttons resume
// play or quit the game beside the sound and vibration switches. `panel` is what shows.
class PauseMenu : public Component, public SingleInstance<PauseMenu> {
  public:
    static constexpr float kPopStrength = 0.08f;

    GameObject* panel = nullptr;
    UIMenu* menu = nullptr;          // on `panel`
    ScalePunch* panelPop = nullptr;  // swells the panel as it appears

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Escape and the back key: closes an open shop panel or the menu on screen, or opens this one when
    // neither shows.
    static void OnBack();
    void Open();
    void Close();
    void Resume() { Close(); }
    void Quit();
    // Asked to open: waiting in the menus' queue or on screen.
    bool isOpen() const;

  private:
    void FollowPanel();
    // True if a shop panel was open and is now closing.
    static bool CloseShopPanel();

    bool clockStopped_ = false;
    float timeScaleBefore_ = 1.0f;
};

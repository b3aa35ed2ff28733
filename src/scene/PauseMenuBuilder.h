#pragma once

class GameObject;
class Scene;

// Makes the settings menu (PauseMenu, a UIMenu) on a canvas of its own above everything: a dim backdrop
// that takes every press, a panel with "Paused", the settings' switches "Sound" and "Vibration"
// (SettingsController, which also applies the saved sound switch at start-up), and the buttons "Resume"
// and "Quit", each a ClickableButton that clicks and pops. The HUD `hud` gets the "SettingsButton" that
// opens the menu, in its top right corner.
class PauseMenuBuilder {
  public:
    static constexpr int kSortingOrder = 100;

    static void Build(Scene& scene, GameObject& hud);
};

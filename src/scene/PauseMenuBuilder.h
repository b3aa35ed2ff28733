#pragma once

class Scene;

// Makes the pause menu on a canvas of its own above everything: a dim backdrop that takes every press,
// a panel with "Paused", the settings' switches "Sound" and "Vibration" (SettingsController, which also
// applies the saved sound switch at start-up), and the buttons "Resume" and "Quit".
class PauseMenuBuilder {
  public:
    static constexpr int kSortingOrder = 100;

    static void Build(Scene& scene);
};

#pragma once

#include <cstdint>

#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"
#include "platform/objects/WeakRef.h"
#include "platform/ui/TextLabel.h"

// Start-up of the game: frame pacing, the log switch, the wipe of saves from an incompatible build,
// the loading cover of the first half second, and reloading the scene.
class GameController : public Component, public SingleInstance<GameController> {
  public:
    static constexpr const char* kVersionKey = "Ver_1.0.0";
    static constexpr double kLoadingCoverSeconds = 0.5;

    WeakRef<TextLabel> fpsText;
    int32_t targetFPS = 60;
    WeakRef<GameObject> loadingMenu;
    bool started = false;
    bool loaded = false;

    void Awake() override;
    void Start() override;

    void SaveVersion();
    // Whether the save is one the game clears as it starts: a store without the version key holds no
    // current data. What is built before the clear (the played world) must read such a save as empty.
    static bool SaveIsOutdated();
    void StartGame();
    // Shows the loading cover and rebuilds the whole scene.
    void Restart();
    void Leave();
    void LoadPlay();
    // Writes the frame rate into fpsText twice a second; nothing in the game flow starts it.
    Routine FPSRoutine();

  private:
    void CheckResetData();
    Routine ShowLoadingCover();
    void SetLoadingCoverVisible(bool visible);
};

#pragma once

#include <memory>
#include <optional>

#include "app/AutoplayBot.h"
#include "app/AutoplayEventLog.h"
#include "app/LaunchOptions.h"
#include "app/SoundLogWriter.h"
#include "platform/objects/Scene.h"

// One run of the game, shared by the window and headless runners: seeds the random generator, builds
// the scene and advances it a frame at a time, with the autoplay bot's finger on the joystick when asked
// for. It plays on the save opened by OpenSave before it, and closes that save when it ends.
class GameSession {
  public:
    // Opens the save of `options`, with the analytics record beside it. main() opens it while a worker
    // reads the content, before any session starts.
    static void OpenSave(const LaunchOptions& options);

    explicit GameSession(const LaunchOptions& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Runs the frame's steps up to drawing; the autoplay bot moves its finger first. On a fixed clock
    // (headless runs, screenshots) the navigation rebuilds started in earlier frames are waited for and in
    // use first, so that such runs come out the same however fast the worker is; the window plays on
    // while a rebuild runs.
    void BeginFrame(double unscaledSeconds);
    // Runs the end-of-frame steps and writes the frame's saved changes.
    void EndFrame();
    void SetFocus(bool focused);
    // Ends the session before its first frame, leaving the save file as it was: what building the scene
    // changed in the store is not written.
    void Abandon();
    Scene& scene() { return *scene_; }
    // How many times the scene has been built (a world change builds it again).
    int loadCount() const { return scene_->loadCount(); }
    // How long the last BeginFrame sat idle waiting for the navigation worker (fixed clock only).
    double navigationWaitMicroseconds() const { return navigationWaitMicroseconds_; }
    // The autoplay bot's figures; null without autoplay.
    const AutoplayReport* autoplayReport() const { return autoplay_ ? &autoplay_->report() : nullptr; }

  private:
    void FinishNavigationBuilds();

    std::unique_ptr<Scene> scene_;
    std::optional<AutoplayBot> autoplay_;
    std::optional<SoundLogWriter> soundLog_;
    std::optional<AutoplayEventLog> eventLog_;
    bool fixedClock_ = false;
    double navigationWaitMicroseconds_ = 0.0;
};

/*
 * Owns a run from the built scene to the closed save. OpenSave must come before the constructor;
 * after that each frame is a BeginFrame followed by an EndFrame. The scene, the bot and the logs
 * live as long as the session, while the store, clock and random generator are global.
 */
#include "app/GameSession.h"

#include <chrono>
#include <filesystem>
#include <iostream>

#include "platform/application/Application.h"
#include "platform/audio/AudioPlayLog.h"
#include "platform/math/Random.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/services/Analytics.h"
#include "platform/store/DataPaths.h"
#include "platform/store/PreferenceStore.h"
#include "platform/time/Time.h"
#include "scene/GameSceneBuilder.h"

namespace {

// The analytics record lives beside the save it belongs to; a save kept in memory keeps it in memory too.
std::string AnalyticsPathBeside(const std::string& savePath) {
    // A save at "saves/a.db" gives "saves/analytics.jsonl", so saves in one folder share the
    // record.
    if (savePath == ":memory:")
        return "";
    return (std::filesystem::path(savePath).parent_path() / "analytics.jsonl").string();
}
}  // namespace

void GameSession::OpenSave(const LaunchOptions& options) {
    const std::string savePath = options.savePath.empty() ? DataPaths::DefaultSavePath() : options.savePath;
    PreferenceStore::Open(savePath);
    Analytics::SetOutputPath(AnalyticsPathBeside(savePath));
}

GameSession::GameSession(const LaunchOptions& options)
    : fixedClock_(options.headless || !options.screenshotPath.empty()) {
    // Without --seed the seed is 1, so such runs start from the same random state. Seeding and the
    // clock reset come before the scene is built, which may already depend on them.
    Random::InitState(options.seed.value_or(1));
    Time::Reset();
    scene_ = std::make_unique<Scene>(GameSceneBuilder::For(options.content));
    if (options.autoplay)
        autoplay_.emplace();
    if (!options.soundLogPath.empty()) {
        soundLog_.emplace(options.soundLogPath);
        // A log that cannot be opened is reported, but the run goes on.
        if (!soundLog_->isOpen())
            std::cerr << "brickhaul: cannot write the sound log to " << options.soundLogPath << '\n';
    }
    if (!options.eventLogPath.empty()) {
        eventLog_.emplace(options.eventLogPath);
        if (!eventLog_->isOpen())
            std::cerr << "brickhaul: cannot write the event log to " << options.eventLogPath << '\n';
    }
}

void GameSession::Abandon() {
    PreferenceStore::DiscardChanges();
}

GameSession::~GameSession() {
    // Members are destroyed only after this body, so without the reset the scene would outlive the
    // open store.
    scene_.reset();
    PreferenceStore::Close();
}

void GameSession::BeginFrame(double unscaledSeconds) {
    if (fixedClock_)
        FinishNavigationBuilds();
    if (autoplay_)
        autoplay_->Feed();
    Time::Advance(unscaledSeconds);
    scene_->RunFrame();
}

void GameSession::FinishNavigationBuilds() {
    NavigationWorld& navigation = scene_->service<NavigationWorld>();
    navigation.SetBuildsYieldToFrames(false);  // the frames wait for them
    const auto waitStart = std::chrono::steady_clock::now();
    navigation.WaitForBuilds();
    // Replaced each frame, not summed, so it has to be read before the next BeginFrame. Only the
    // wait is timed; the Step below counts as the frame's work.
    navigationWaitMicroseconds_ =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - waitStart).count();
    navigation.Step(0.0f);  // puts the finished builds in use and moves nothing
}

void GameSession::EndFrame() {
    if (soundLog_)
        soundLog_->WriteFrame(scene_->service<AudioPlayLog>());
    scene_->EndFrame();
    // Commits after the scene's end-of-frame steps, so that what they change in the store belongs
    // to this frame.
    PreferenceStore::CommitFrame();
    if (eventLog_ && autoplay_)
        eventLog_->WriteNew(autoplay_->report().events());
}

// Only changes are passed on: the window reports focus gained as it first opens, while the game already
// counts as focused.
void GameSession::SetFocus(bool focused) {
    if (focused == Application::isFocused)
        return;
    // Set before the scene is notified, so handlers that read the flag see the new state. Saving
    // comes last and includes what they changed.
    Application::isFocused = focused;
    scene_->NotifyFocus(focused);
    if (!focused)
        PreferenceStore::Save();
}

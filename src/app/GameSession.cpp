#include "app/GameSession.h"

#include "platform/Application.h"
#include "platform/DataPaths.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "scene/GameSceneBuilder.h"

GameSession::GameSession(const LaunchOptions& options) {
    PreferenceStore::Open(options.savePath.empty() ? DataPaths::DefaultSavePath() : options.savePath);
    Random::InitState(options.seed.value_or(1));
    Time::Reset();
    scene_ = std::make_unique<Scene>(GameSceneBuilder::For(options.content));
    if (options.autoplay)
        autoplay_.emplace();
}

GameSession::~GameSession() {
    scene_.reset();
    PreferenceStore::Close();
}

void GameSession::BeginFrame(double unscaledSeconds) {
    if (autoplay_)
        autoplay_->Feed();
    Time::Advance(unscaledSeconds);
    scene_->RunFrame();
}

void GameSession::EndFrame() {
    scene_->EndFrame();
    PreferenceStore::CommitFrame();
}

void GameSession::SetFocus(bool focused) {
    Application::isFocused = focused;
    scene_->NotifyFocus(focused);
    if (!focused)
        PreferenceStore::Save();
}

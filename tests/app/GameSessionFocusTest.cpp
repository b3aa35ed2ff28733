#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "core/DeltaTimeController.h"
#include "platform/application/Application.h"
#include "platform/objects/GameObject.h"
#include "scene/ChestSceneBuilder.h"

namespace {

// The default game in a session of its own; the chests' time keeper tells what the focus reports did.
class GameSessionFocusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        LaunchOptions options;
        options.headless = true;
        options.savePath = ":memory:";
        session.emplace(options);
        session->BeginFrame(1.0 / 60.0);
        session->EndFrame();
        keeper =
            session->scene().Find(ChestSceneBuilder::kWorldChestsObject)->GetComponent<DeltaTimeController>();
    }
    void TearDown() override {
        session.reset();
        Application::isFocused = true;
    }

    std::optional<GameSession> session;
    DeltaTimeController* keeper = nullptr;
};

// The window reports focus gained as it opens; the game already counts as focused, so the time keeper
// goes on saving instead of taking it for a focus change.
TEST_F(GameSessionFocusTest, OnlyChangesOfFocusReachTheScene) {
    ASSERT_NE(keeper, nullptr);
    session->SetFocus(true);
    EXPECT_FALSE(keeper->lostFocus);
    session->SetFocus(false);
    EXPECT_TRUE(keeper->lostFocus);
    session->SetFocus(false);
    session->SetFocus(true);
    EXPECT_FALSE(keeper->lostFocus);
}

}  // namespace

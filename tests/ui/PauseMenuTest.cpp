#include <gtest/gtest.h>

#include "platform/application/Application.h"
#include "platform/audio/AudioListener.h"
#include "platform/objects/GameObject.h"
#include "platform/store/PreferenceStore.h"
#include "platform/time/Time.h"
#include "platform/ui/UIButton.h"
#include "scene/PauseMenuBuilder.h"
#include "support/StoreSceneFixture.h"
#include "ui/PauseMenu.h"

namespace {

class PauseMenuTest : public StoreSceneFixture {
  protected:
    void SetUp() override {
        StoreSceneFixture::SetUp();
        Application::quitRequested = false;
        BuildMenu();
    }
    void TearDown() override {
        Application::quitRequested = false;
        AudioListener::SetPause(false);
        StoreSceneFixture::TearDown();
    }
    void BuildMenu() {
        Build([](Scene& s) { PauseMenuBuilder::Build(s); });
        RunFrames(1);
    }

    static PauseMenu& Menu() { return *PauseMenu::instance; }
    UIButton& Button(const char* name) { return *scene->Find(name)->GetComponent<UIButton>(); }
};

TEST_F(PauseMenuTest, TogglingShowsTheMenuAndStopsTheClockThenGivesItBack) {
    EXPECT_FALSE(Menu().panel->activeSelf());
    PauseMenu::Toggle();
    EXPECT_TRUE(Menu().panel->activeSelf());
    const float before = Time::time();
    RunFrames(30);
    EXPECT_FLOAT_EQ(Time::time(), before) << "the world stands still";
    PauseMenu::Toggle();
    EXPECT_FALSE(Menu().panel->activeSelf());
    RunFrames(30);
    EXPECT_NEAR(Time::time(), before + 0.5f, 1e-3f);
}

TEST_F(PauseMenuTest, ResumeClosesAndQuitAsksTheProgramToEnd) {
    PauseMenu::Toggle();
    Button("Resume").onClick.Invoke();
    EXPECT_FALSE(Menu().isOpen());
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(Application::quitRequested);
    PauseMenu::Toggle();
    Button("Quit").onClick.Invoke();
    EXPECT_TRUE(Application::quitRequested);
}

TEST_F(PauseMenuTest, TheSoundSwitchMutesEverythingAndIsRememberedAtTheNextStart) {
    PauseMenu::Toggle();
    Button("Sound").onClick.Invoke();
    EXPECT_TRUE(AudioListener::pause);
    EXPECT_EQ(PreferenceStore::GetInt("isSoundEnabled", -1), 0);
    AudioListener::SetPause(false);

    BuildMenu();
    EXPECT_TRUE(AudioListener::pause) << "muted from start-up on";
    Button("Sound").onClick.Invoke();
    EXPECT_FALSE(AudioListener::pause);
    EXPECT_EQ(PreferenceStore::GetInt("isSoundEnabled", -1), 1);
}

TEST_F(PauseMenuTest, AMenuGoneWhileOpenGivesTheClockBack) {
    PauseMenu::Toggle();
    scene.reset();
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
}

}  // namespace

/*
 * Runs the settings menu as PauseMenuBuilder builds it: the back key, the HUD button, Resume,
 * Quit, and the sound and vibration switches. Opening goes through the menus' queue, so the panel
 * appears a frame after the request, and the game clock stands still while it shows. The switches
 * save into the in-memory store, and building the scene again within a test plays the part of the
 * next start. Clock, mute and quit flags are static, so the fixture and the tests reset them by
 * hand.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/application/Application.h"
#include "platform/audio/AudioListener.h"
#include "platform/objects/GameObject.h"
#include "platform/services/Haptics.h"
#include "platform/store/PreferenceStore.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "scene/PauseMenuBuilder.h"
#include "support/StoreSceneFixture.h"
#include "ui/MenusQueueController.h"
#include "ui/PauseMenu.h"
#include "ui/UIMenu.h"
#include "upgrades/UpgradeUIController.h"
#include "upgrades/UpgradeUIInstance.h"

namespace {

// The HUD with the menus' queue, another menu of the game ("shop", hidden) and the settings menu.
class PauseMenuTest : public StoreSceneFixture {
  protected:
    void SetUp() override {
        StoreSceneFixture::SetUp();
        Application::quitRequested = false;
        Haptics::ResetRecord();
        BuildMenu();
    }
    void TearDown() override {
        Application::quitRequested = false;
        // The mute flag is static and would otherwise carry over from the sound test into later
        // ones.
        AudioListener::SetPause(false);
        StoreSceneFixture::TearDown();
    }
    // Does not touch the store, so a second call within a test finds the values that the first
    // scene saved.
    void BuildMenu() {
        Build([this](Scene& s) {
            GameObject* hud = s.CreateObject("Interface");
            hud->AddComponent<Canvas>();
            hud->AddComponent<MenusQueueController>();
            GameObject* shopObject = s.CreateObject("Shop", hud);
            shopObject->SetActive(false);
            shop = shopObject->AddComponent<UIMenu>();
            PauseMenuBuilder::Build(s, *hud);
        });
        RunFrames(1);
    }

    static PauseMenu& Menu() { return *PauseMenu::instance; }
    bool Shown() const { return Menu().panel->activeInHierarchy(); }
    UIButton& Button(const char* name) { return *scene->Find(name)->GetComponent<UIButton>(); }
    // A press, and the frames the buttons' lock takes to free itself.
    void Press(const char* name) {
        // Invokes the listeners directly, so this also works for a button whose panel is not on
        // screen.
        Button(name).onClick.Invoke();
        RunFrames(2);
    }

    UIMenu* shop = nullptr;
};

TEST_F(PauseMenuTest, EscapeOpensTheMenuThroughTheQueueStopsTheClockWhileItShowsAndClosesIt) {
    EXPECT_FALSE(Shown());
    PauseMenu::OnBack();
    // The request counts as open at once, though the panel needs the next frame to become visible.
    EXPECT_TRUE(Menu().isOpen());
    RunFrames(1);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(MenusQueueController::instance->ShownMenu(), Menu().menu);
    const float before = Time::time();
    RunFrames(30);
    EXPECT_FLOAT_EQ(Time::time(), before) << "the world stands still";
    PauseMenu::OnBack();
    // No frame has run since OnBack, so closing has to hide the panel immediately.
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Menu().isOpen());
    // 31 frames are expected to add only 30 / 60 = 0.5 s, so the clock moves for one frame fewer
    // than are run.
    RunFrames(31);
    EXPECT_NEAR(Time::time(), before + 0.5f, 1e-3f);
}

TEST_F(PauseMenuTest, EscapeClosesAnOpenShopPanelFirst) {
    GameObject* shops = scene->CreateObject("Shops");
    auto* panels = shops->AddComponent<UpgradeUIController>();
    auto* opener = shops->AddComponent<UpgradeUIInstance>();
    opener->upgradeUIType = UpgradeUIController::UpgradeUIType::Hats;
    // Passes the opener along with the panel's type, as a shop the player stands at would be the
    // owner of the open panel.
    panels->SetActiveUI(opener->upgradeUIType, true, opener);
    RunFrames(1);

    PauseMenu::OnBack();
    EXPECT_FALSE(panels->isActive) << "the panel closes";
    EXPECT_FALSE(Menu().isOpen()) << "and the settings stay shut";
    PauseMenu::OnBack();
    EXPECT_TRUE(Menu().isOpen()) << "with nothing in front, the key brings up the settings";
}

TEST_F(PauseMenuTest, EscapeClosesTheMenuOnScreenBeforeItOpensTheSettings) {
    shop->Open();
    RunFrames(1);
    ASSERT_TRUE(shop->gameObject->activeSelf());
    PauseMenu::OnBack();
    // The frame after the key gives the queue a chance to show something else, which is what the
    // next checks rule out.
    RunFrames(1);
    EXPECT_FALSE(shop->gameObject->activeSelf()) << "the shop on screen closes";
    EXPECT_FALSE(Shown()) << "and nothing else opens";
    PauseMenu::OnBack();
    RunFrames(1);
    EXPECT_TRUE(Shown());
}

TEST_F(PauseMenuTest, TheHudsSettingsButtonOpensTheMenuAndResumeClosesIt) {
    Press("SettingsButton");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Haptics::RequestCount(Haptics::HapticTypes::LightImpact), 1) << "every press taps";
    Press("Resume");
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(Application::quitRequested);
    Press("SettingsButton");
    Press("Quit");
    EXPECT_TRUE(Application::quitRequested);
}

TEST_F(PauseMenuTest, TheSoundSwitchMutesEverythingAndIsRememberedAtTheNextStart) {
    Press("SettingsButton");
    Press("Sound");
    EXPECT_TRUE(AudioListener::pause);
    // The default of -1 tells a key that was never written apart from a saved 0.
    EXPECT_EQ(PreferenceStore::GetInt("isSoundEnabled", -1), 0);
    // Unmuted by hand, so the check after the rebuild can pass only if the saved value was read
    // and applied again.
    AudioListener::SetPause(false);

    BuildMenu();
    EXPECT_TRUE(AudioListener::pause) << "muted from start-up on";
    Press("SettingsButton");
    Press("Sound");
    EXPECT_FALSE(AudioListener::pause);
    EXPECT_EQ(PreferenceStore::GetInt("isSoundEnabled", -1), 1);
}

// What the vibration switch reads at start-up decides whether presses tap.
TEST_F(PauseMenuTest,
       TheVibrationSwitchQuietensThePressesFromTheNextStartOnDamagedValuesReadingAsTheyShould) {
    Press("SettingsButton");
    Press("Vibration");
    EXPECT_EQ(PreferenceStore::GetInt("isVibroEnabled", -1), 0);
    struct Case {
        std::optional<int> intValue;  // nothing: the switch as the press above left it
        std::optional<std::string> textValue;
        bool taps;
        const char* picture;
    };
    // A saved 1 turns taps on, and a saved 0 or another number such as 7 turns them off. Text in
    // place of a number reads as on.
    const Case cases[] = {{{}, {}, false, "still"},
                          {1, {}, true, "vibration"},
                          {7, {}, false, "still"},
                          {{}, "on", true, "vibration"}};
    for (const Case& c : cases) {
        // The cases share one store and run in order: the first relies on the 0 saved by the
        // switch, and the text of the last replaces the 7 before it.
        if (c.intValue)
            PreferenceStore::SetInt("isVibroEnabled", *c.intValue);
        if (c.textValue)
            PreferenceStore::SetString("isVibroEnabled", *c.textValue);
        BuildMenu();
        // Cleared after the rebuild, so the count covers the single press that follows: 1 when
        // taps are on, 0 when they are off.
        Haptics::ResetRecord();
        Press("SettingsButton");
        const std::string what = c.intValue ? std::to_string(*c.intValue) : c.textValue.value_or("saved 0");
        EXPECT_EQ(Haptics::RequestCount(Haptics::HapticTypes::LightImpact) == 1, c.taps) << what;
        EXPECT_EQ(
            scene->Find("Vibration")->transform.Find("Picture")->gameObject->GetComponent<UIImage>()->sprite,
            c.picture)
            << what;
    }
}

TEST_F(PauseMenuTest, AMenuGoneWhileShownGivesTheClockBack) {
    PauseMenu::OnBack();
    RunFrames(1);
    ASSERT_FLOAT_EQ(Time::timeScale, 0.0f);
    // Destroys the menu while it holds the clock at 0. The time scale is static, so without being
    // given back it would freeze whatever scene came next.
    scene.reset();
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
}

}  // namespace

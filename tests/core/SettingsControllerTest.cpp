/*
 * Checks how SettingsController turns two stored integers into its switches, their sprites and the
 * global audio pause, and how switching writes them back. BuildSettings makes a new menu over
 * whatever the preference store holds, so a second call within one test plays the part of a
 * restart: the component is new, the saved values remain. The audio pause is static state outside
 * both, so the tests clear it by hand.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/SettingsController.h"
#include "platform/audio/AudioListener.h"
#include "platform/ui/UIImage.h"
#include "support/StoreSceneFixture.h"

namespace {

class SettingsControllerTest : public StoreSceneFixture {
  protected:
    void TearDown() override {
        StoreSceneFixture::TearDown();
        // The flag is static and outlives the scene; left set, it would make the next test start
        // paused.
        AudioListener::SetPause(false);
    }

    void BuildSettings() {
        Build([&](Scene& s) {
            GameObject* menu = s.CreateObject("Settings");
            soundImage = s.CreateObject("Sound", menu)->AddComponent<UIImage>();
            vibroImage = s.CreateObject("Vibro", menu)->AddComponent<UIImage>();
            settings = menu->AddComponent<SettingsController>();
            settings->soundButtonImage = soundImage;
            settings->aSoundSprite = "soundOn";
            settings->dSoundSprite = "soundOff";
            settings->vibroButtonImage = vibroImage;
            settings->aVibroSprite = "vibroOn";
            settings->dVibroSprite = "vibroOff";
        });
        // The fields are wired before this frame runs, and the tests read the switches after it.
        RunFrames(1);
    }

    SettingsController* settings = nullptr;
    UIImage* soundImage = nullptr;
    UIImage* vibroImage = nullptr;
};

TEST_F(SettingsControllerTest, AFreshStoreHasBothSwitchesOnAndSoundPlaying) {
    BuildSettings();
    EXPECT_TRUE(settings->isSoundEnabled);
    EXPECT_TRUE(settings->isVibroEnabled);
    EXPECT_EQ(soundImage->sprite, "soundOn");
    EXPECT_EQ(vibroImage->sprite, "vibroOn");
    EXPECT_FALSE(AudioListener::pause);
}

TEST_F(SettingsControllerTest, SwitchesAreSavedAndSoundStaysPausedAfterARestart) {
    BuildSettings();
    settings->SwitchSoundSettings();
    settings->SwitchVibroSettings();
    EXPECT_TRUE(AudioListener::pause);
    // The default of -1 tells a saved 0 from a key that was not written.
    EXPECT_EQ(PreferenceStore::GetInt("isSoundEnabled", -1), 0);
    EXPECT_EQ(PreferenceStore::GetInt("isVibroEnabled", -1), 0);
    // Clears what the first menu left behind, so a pause seen after the rebuild must come from the
    // stored 0.
    AudioListener::SetPause(false);

    BuildSettings();
    EXPECT_TRUE(AudioListener::pause) << "paused from start-up on";
    EXPECT_EQ(soundImage->sprite, "soundOff");
    EXPECT_EQ(vibroImage->sprite, "vibroOff");
    settings->SwitchSoundSettings();
    EXPECT_FALSE(AudioListener::pause);
    EXPECT_EQ(soundImage->sprite, "soundOn");
}

TEST_F(SettingsControllerTest, StoredValuesReadAsOnOnlyWhenTheyAreOne) {
    struct Case {
        std::optional<int> intValue;
        std::optional<std::string> textValue;
        bool on;
    };
    // Among the integers 1 reads as on, while 0, 2 and -1 read as off. Text under the integer key
    // reads as on, the same result as a fresh store gives.
    const Case cases[] = {{1, {}, true},   {0, {}, false},    {2, {}, false},
                          {-1, {}, false}, {{}, "abc", true}, {{}, "", true}};
    for (const Case& c : cases) {
        if (c.intValue)
            PreferenceStore::SetInt("isSoundEnabled", *c.intValue);
        else
            PreferenceStore::SetString("isSoundEnabled", *c.textValue);
        BuildSettings();
        EXPECT_EQ(settings->isSoundEnabled, c.on)
            << (c.intValue ? std::to_string(*c.intValue) : "text '" + *c.textValue + "'");
    }
}

}  // namespace

/*
 * Drives the game's feedback through the static calls of FeedbackEffects: number pop-ups, particle
 * bursts, the banner and the camera shake. The fixture lets FeedbackSceneBuilder build the effects
 * under a canvas and adds a camera that carries only the shake. Each test triggers an effect, runs
 * frames, and reads the result from the objects reached through FeedbackEffects::instance.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/objects/GameObject.h"
#include "platform/render/ParticleBurst.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "player/CameraShake.h"
#include "scene/FeedbackSceneBuilder.h"
#include "support/SceneFixture.h"
#include "ui/Banner.h"
#include "ui/FeedbackEffects.h"
#include "ui/PopUpText.h"

namespace {

// The feedback as the game builds it, and a camera that stays where it is put.
class FeedbackEffectsTest : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Build([this](Scene& s) {
            GameObject* canvas = s.CreateObject("Interface");
            canvas->AddComponent<Canvas>();
            FeedbackSceneBuilder::Build(s, *canvas);
            shake = s.CreateObject("Main Camera")->AddComponent<CameraShake>();
        });
        RunFrames(1);
    }

    static FeedbackEffects& Effects() { return *FeedbackEffects::instance; }
    static std::vector<std::string> ShownTexts() {
        std::vector<std::string> texts;
        // Texts come out in the order of the popUps list, not the order of showing, so the
        // expected lists below depend on which entry each kind takes.
        for (const PopUpText* popUp : Effects().popUps) {
            if (popUp->isShowing())
                texts.push_back(popUp->label->text);
        }
        return texts;
    }

    CameraShake* shake = nullptr;
};

TEST_F(FeedbackEffectsTest, PopUpsOfOneKindCountUpInOneNumberAndOthersGetTheirOwn) {
    const glm::vec4 white(1.0f);
    FeedbackEffects::PopUp(2, {0.0f, 2.0f, 0.0f}, 10, white);
    RunFrames(5);
    FeedbackEffects::PopUp(2, {0.0f, 2.0f, 0.0f}, 10, white);
    // The first argument is the kind: the two calls with 2 add up to 10 + 10 = 20 in one label,
    // while kind 0 gets a label of its own.
    FeedbackEffects::PopUp(0, {0.0f, 2.0f, 0.0f}, 2, white);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"+20", "+2"}));
    RunFrames(120);
    EXPECT_TRUE(ShownTexts().empty()) << "they rise and go";
    FeedbackEffects::PopUp(2, {0.0f, 2.0f, 0.0f}, 3, white);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"+3"})) << "a new run counts from its own amount";
}

TEST_F(FeedbackEffectsTest, APopUpRisesFromWhereItWasShownAndFades) {
    FeedbackEffects::PopUp(1, {3.0f, 2.0f, 1.0f}, 1, glm::vec4(1.0f));
    // Nothing else has been shown in this test, so the first entry is taken to be the one in use.
    const PopUpText& popUp = *Effects().popUps.front();
    RunFrames(30);
    EXPECT_GT(popUp.transform().position().y, 2.5f);
    EXPECT_FLOAT_EQ(popUp.transform().position().x, 3.0f);
    EXPECT_LT(popUp.label->color.a, 1.0f);
}

TEST_F(FeedbackEffectsTest, ConfettiThrowsFromTheSpotThroughSeveralEmittersAndTheBannerShowsItsLine) {
    FeedbackEffects::Burst(FeedbackEffects::BurstStyle::Confetti, {5.0f, 0.0f, 5.0f});
    FeedbackEffects::ShowBanner("Room 2 open!");
    int playing = 0;
    // Idle emitters are passed over; those that play must all stand at the burst's spot, and more
    // than one has to play.
    for (const ParticleBurst* burst : Effects().bursts) {
        if (burst->isPlaying()) {
            ++playing;
            EXPECT_EQ(burst->transform().position(), glm::vec3(5.0f, 0.0f, 5.0f));
        }
    }
    EXPECT_GT(playing, 1);
    EXPECT_TRUE(Effects().banner->isShowing());
    EXPECT_EQ(Effects().banner->text(), "Room 2 open!");
    RunFrames(150);
    EXPECT_FALSE(Effects().banner->isShowing());
}

TEST_F(FeedbackEffectsTest, AShakeJoltsTheCameraAroundWhereTheBrainPutItAndDiesAway) {
    const glm::vec3 placed(0.0f, 10.0f, -8.0f);
    FeedbackEffects::Shake(0.3f);
    float largest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        shake->transform().SetPosition(placed);  // what the camera brain does every frame
        RunFrames(1);
        const float offset = glm::length(shake->transform().position() - placed);
        // The bound allows 0.3 on each of three axes, which makes the longest offset 0.3 x
        // sqrt(3), about 0.52.
        EXPECT_LE(offset, 0.3f * std::sqrt(3.0f));
        largest = std::max(largest, offset);
    }
    EXPECT_GT(largest, 0.0f);
    // The 30 frames above cover 0.5 s, longer than the shake, so the camera must now stay exactly
    // where it is put.
    shake->transform().SetPosition(placed);
    RunFrames(1);
    EXPECT_EQ(shake->transform().position(), placed) << "over after 0.35 s";
}

}  // namespace

/*
 * Follows a character from its death back to a respawn point: it vanishes, waits where it died,
 * glides along a curve to the nearest point whose room is open, and gets control back. A test lays
 * out points with BuildWithPoints, kills the character through PlayerHealth, and advances frames;
 * the respawner reacts to the death by itself. PlayerHealth's isDead turning false is the sign
 * that the way back is over.
 */
#include "player/PlayerRespawner.h"

#include <gtest/gtest.h>

#include <vector>

#include "loot/PlayerLootCollector.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleBurst.h"
#include "player/PlayerController.h"
#include "player/PlayerHealth.h"
#include "player/RespawnPoint.h"
#include "player/RespawnPointsController.h"
#include "scene/PlayerBuilder.h"
#include "support/HoldPlayer.h"
#include "support/StoreSceneFixture.h"
#include "world/Room.h"

namespace {

struct PointAt {
    glm::vec3 position;
    bool roomOpen;
};

// The character as the game builds it, standing at the origin (held at its height, with no floor), and
// respawn points each tied to a room of its own that is open or closed.
class PlayerRespawnerTest : public StoreSceneFixture {
  protected:
    void BuildWithPoints(const std::vector<PointAt>& points) {
        Input::Reset();
        // The list is copied into the builder, because the tests pass a temporary that the builder
        // must not depend on later.
        Build([points](Scene& scene) {
            PlayerBuilder::Build(scene);
            GameObject* controller = scene.CreateObject("RespawnPoints");
            controller->AddComponent<RespawnPointsController>();
            for (const PointAt& at : points) {
                auto* room = scene.CreateObject("Room")->AddComponent<::Room>();
                room->isOpen = at.roomOpen;
                GameObject* point = scene.CreateObject("RespawnPoint", controller);
                // The character starts at the origin, so a point's distance from there is also the
                // length of the glide.
                point->transform.SetPosition(at.position);
                point->AddComponent<RespawnPoint>()->reqRoom = room;
            }
        });
        player = PlayerController::instance;
        body = player->GetComponent<Rigidbody>();
        HoldPlayerAtItsHeight();
        respawner = player->GetComponent<PlayerRespawner>();
        // Thirty frames, which the frame counts in the tests build on.
        respawner->respawnWaitTime = 0.5f;
        respawner->onRespawn.AddListener([this] { ++respawns; });
        RunFrames(1);
    }
    void TearDown() override {
        Input::Reset();
        StoreSceneFixture::TearDown();
    }

    // One hit far larger than the hit points, so a single call kills.
    static void Kill() { PlayerHealth::instance->GetDamage(1e6f); }

    // Frames run until the character is back; -1 when it is not back within `limit` frames.
    int FramesUntilBack(int limit = 1000) {
        for (int frame = 1; frame <= limit; ++frame) {
            RunFrames(1);
            // Checked after each frame, so the result counts the frame in which the character came
            // back. Called right after Kill, it covers the wait and the glide together.
            if (!PlayerHealth::instance->isDead)
                return frame;
        }
        return -1;
    }

    PlayerController* player = nullptr;
    Rigidbody* body = nullptr;
    PlayerRespawner* respawner = nullptr;
    int respawns = 0;
};

TEST_F(PlayerRespawnerTest, ADeadCharacterVanishesAndGlidesBackToTheNearestPointOfAnOpenRoom) {
    // The nearest point, 3 units away, belongs to a closed room and must be passed over; of the
    // two open ones, 10 units beats 20.
    BuildWithPoints({{{0, 0, -20}, true}, {{0, 0, 3}, false}, {{0, 0, 10}, true}});
    Kill();
    EXPECT_TRUE(PlayerHealth::instance->isDead);
    EXPECT_TRUE(PlayerHealth::instance->isFullHP) << "the hit points refill at once";
    EXPECT_FALSE(player->isControllEnabled);
    EXPECT_FALSE(player->rotateTransform->gameObject->activeSelf());
    EXPECT_TRUE(respawner->deathParticleSystem->isPlaying());
    const PlayerLootCollector* collector = player->GetComponent<PlayerLootCollector>();
    EXPECT_TRUE(collector->playerIsDead()) << "nothing is picked up on the way back";

    // Five frames short of the wait, so the glide has not begun, yet the body is already kinematic
    // and physics does not move it.
    RunFrames(25);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_EQ(player->transform().position(), glm::vec3(0.0f)) << "still waiting where it died";

    // Also fails on the -1 that stands for never coming back.
    ASSERT_GT(FramesUntilBack(), 0);
    // Compared exactly: the glide has to end on the point itself and not merely close to it.
    EXPECT_EQ(player->transform().position(), glm::vec3(0, 0, 10));
    EXPECT_TRUE(player->isControllEnabled);
    EXPECT_TRUE(player->rotateTransform->gameObject->activeSelf());
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(PlayerHealth::instance->isFullHP);
    EXPECT_EQ(PlayerHealth::instance->currHealth, PlayerHealth::instance->totalHealth);
    EXPECT_EQ(respawns, 1);
    EXPECT_FALSE(collector->playerIsDead());
}

TEST_F(PlayerRespawnerTest, TheGlideMovesAlongTheCurveFromWhereTheCharacterDied) {
    BuildWithPoints({{{0, 0, 20}, true}});
    respawner->transitionSpeed = 0.1f;  // 2 seconds for the 20 units
    respawner->transitionCurve = AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 0.0f}});
    Kill();
    RunFrames(30 + 60);  // the wait, then half the glide
    // The expected place comes from the curve itself, so the check does not depend on how the
    // curve works out its values between the keys.
    const float covered = respawner->transitionCurve.Evaluate(0.5f);
    // The tolerance is two frames at an even pace, 20 units over 120 frames each, or about 0.33
    // units.
    EXPECT_NEAR(player->transform().position().z, 20.0f * covered, 20.0f / 120.0f * 2.0f);
    EXPECT_LT(covered, 0.5f) << "the curve eases in";
}

TEST_F(PlayerRespawnerTest, ADeathOnTheWayBackIsIgnored) {
    BuildWithPoints({{{0, 0, 12}, true}});
    Kill();
    // The wait takes 30 frames, so the second hit lands about ten frames into the glide.
    RunFrames(40);
    Kill();
    ASSERT_GT(FramesUntilBack(), 0);
    // Gives a second respawn time to show itself, had the ignored death set one off.
    RunFrames(200);
    EXPECT_EQ(respawns, 1);
    EXPECT_EQ(player->transform().position(), glm::vec3(0, 0, 12));
    EXPECT_TRUE(player->isControllEnabled);
}

struct GlideCase {
    const char* name;
    float distance;
    float expectedSeconds;
};

// WithParamInterface adds the parameter to the existing fixture; TestWithParam would bring in a
// second Test base class.
class GlideTime : public PlayerRespawnerTest, public ::testing::WithParamInterface<GlideCase> {};

// 0.1 s per unit, within 1 to 3 seconds.
TEST_P(GlideTime, IsTheDistanceTimesTheSpeedWithinTheRange) {
    BuildWithPoints({{{GetParam().distance, 0, 0}, true}});
    respawner->transitionSpeed = 0.1f;
    respawner->transitionTimeRange = {.minVal = 1.0f, .maxVal = 3.0f};
    Kill();
    const int frames = FramesUntilBack();
    // Turns the frame count into seconds and takes off the wait: a glide of 2 s plus 0.5 s of
    // waiting is 150 frames.
    const double glideSeconds = frames * kStep - respawner->respawnWaitTime;
    // One and a half steps leave room for the arrival being noticed a frame late and for rounding.
    EXPECT_NEAR(glideSeconds, GetParam().expectedSeconds, 1.5 * kStep);
    EXPECT_EQ(player->transform().position(), glm::vec3(GetParam().distance, 0, 0));
}

// At 0.1 s per unit, 20 units take 2 s as they are; 2 units would take 0.2 s and are raised to 1,
// and 100 units would take 10 s and are cut to 3.
INSTANTIATE_TEST_SUITE_P(Cases, GlideTime,
                         ::testing::Values(GlideCase{"WithinTheRange", 20.0f, 2.0f},
                                           GlideCase{"BelowTheRangeTakesItsLowerEnd", 2.0f, 1.0f},
                                           GlideCase{"AboveTheRangeTakesItsUpperEnd", 100.0f, 3.0f}),
                         [](const ::testing::TestParamInfo<GlideCase>& info) {
                             // The name becomes part of the test's name, so it has to be unique
                             // and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

}  // namespace

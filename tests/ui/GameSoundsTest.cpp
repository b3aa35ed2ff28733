/*
 * Counts which clips were played, and at what pitch, when loot reaches the bag or GameSounds::Play
 * is called. The fixture adds a GameSounds object to the loot scene, and a parameterised fixture
 * on top of it feeds in runs of pick-ups with set pauses. Sounds are read back from the scene by
 * clip name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "loot/LootSceneFixture.h"
#include "support/PlayedSounds.h"
#include "ui/GameSounds.h"

namespace {

// The loot scene with the player's collector and the game's sounds.
class GameSoundsTest : public LootSceneFixture {
  protected:
    void SetUp() override {
        LootSceneFixture::SetUp();
        BuildLootWithPlayer([](Scene& s) { s.CreateObject("Sounds")->AddComponent<GameSounds>(); });
    }
};

TEST_F(GameSoundsTest, EveryPickUpSoundsOnceWhenItArrivesAndCoinsChime) {
    Lay(LootType::Coin_1, {0.5f, 0.0f, 0.0f}, 5);
    Lay(LootType::Brick_1, {1.0f, 0.0f, 0.0f});
    Lay(LootType::Brick_1, {0.0f, 0.0f, 1.0f});
    RunFrames(15 + 28);
    EXPECT_EQ(TimesPlayed(*scene, "pickup") + TimesPlayed(*scene, "coin"), 0) << "nothing while in flight";
    RunFrames(5);
    EXPECT_EQ(BagAmount(LootType::Brick_1), 2u);
    EXPECT_EQ(TimesPlayed(*scene, "pickup"), 2);
    // The five coins were laid as one piece, so they chime once; with the two bricks that makes
    // three sounds in all.
    EXPECT_EQ(TimesPlayed(*scene, "coin"), 1);
    RunFrames(120);
    EXPECT_EQ(TimesPlayed(*scene, "pickup") + TimesPlayed(*scene, "coin"), 3) << "once per pick-up";
}

struct RunCase {
    std::vector<int> framesBetween;  // frames before each pick-up after the first
    std::vector<int> semitones;      // the pitch of each pick-up above the clip's own
};

class PickupRunTest : public GameSoundsTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(PickupRunTest, QuickPickUpsClimbASemitoneEachUpToAnOctaveAndAPauseStartsAgain) {
    GameSounds::Play(GameSounds::Sound::Pickup);
    for (int frames : GetParam().framesBetween) {
        RunFrames(frames);
        GameSounds::Play(GameSounds::Sound::Pickup);
    }
    std::vector<int> semitones;
    // An octave doubles the pitch, so 12 x log2(pitch) is the number of semitones: 1.0 gives 0 and
    // 2.0 gives 12. Rounding absorbs the float error.
    for (float pitch : PitchesOf(*scene, "pickup"))
        semitones.push_back(static_cast<int>(std::lround(12.0f * std::log2(pitch))));
    EXPECT_EQ(semitones, GetParam().semitones);
}

// The last case has 14 gaps of one frame, so 15 pick-ups: they climb from 0 to 12 and the final
// two stay at 12.
INSTANTIATE_TEST_SUITE_P(Cases, PickupRunTest,
                         ::testing::Values(RunCase{{6, 6, 6}, {0, 1, 2, 3}},
                                           // 0.35 s ends a run: 21 frames is just inside, 22 just beyond.
                                           RunCase{{21, 22, 1}, {0, 1, 0, 1}},
                                           RunCase{std::vector<int>(14, 1),
                                                   {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 12}}));

TEST_F(GameSoundsTest, WithoutGameSoundsNothingPlaysAndNothingBreaks) {
    // SetUp has already built a scene with GameSounds, so it is dropped before the empty one is
    // built.
    scene.reset();
    Build([](Scene&) {});
    GameSounds::Play(GameSounds::Sound::RoomOpen);
    EXPECT_EQ(TimesPlayed(*scene, "roomOpen"), 0);
}

}  // namespace

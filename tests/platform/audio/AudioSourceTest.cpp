/*
 * Checks when a source's sounds start, how long they last and what the scene's play log notes
 * about them. BuildSource makes a scene with one source, the test triggers sounds and steps time
 * with RunFrames, and the outcome is read through isPlaying() and played(). Lengths are counted in
 * whole frames, so an ending is pinned by two checks: still playing at the last frame, silent one
 * frame later.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioPlayLog.h"
#include "platform/audio/AudioSource.h"
#include "platform/objects/GameObject.h"
#include "support/SceneFixture.h"

namespace {

// 12345 samples at 48 kHz: 0.257 s, or 15.4 frames of 1/60 s.
const AudioClip kBeep("beep", 48000, std::vector<float>(12345, 0.1f));
constexpr int kBeepLastFrame = 15;

class AudioSourceTest : public SceneFixture {
  protected:
    void TearDown() override {
        // The pause is set through a static call, not on the scene, so it is cleared here to keep
        // a test that ended while paused from silencing the next one.
        AudioListener::SetPause(false);
        SceneFixture::TearDown();
    }

    // A scene with one source, set up by `configure` before it wakes.
    AudioSource& BuildSource(const std::function<void(AudioSource&)>& configure = {}) {
        AudioSource* made = nullptr;
        Build([&](Scene& s) {
            made = s.CreateObject("speaker")->AddComponent<AudioSource>();
            // `configure` runs after these defaults, so a test can replace the clip or turn
            // playOnAwake back on before the source wakes.
            made->clip = &kBeep;
            made->playOnAwake = false;
            if (configure)
                configure(*made);
        });
        return *made;
    }

    // The log is taken from the current scene, so call this only after BuildSource has made one.
    const std::deque<AudioPlayLog::Entry>& played() { return scene->service<AudioPlayLog>().entries(); }
};

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenTheSourceWakes) {
    AudioSource& source = BuildSource([](AudioSource& s) {
        s.playOnAwake = true;
        s.volume = 0.5f;
    });
    EXPECT_TRUE(source.isPlaying());
    ASSERT_EQ(played().size(), 1u);
    EXPECT_EQ(played()[0].clip, "beep");
    EXPECT_FLOAT_EQ(played()[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(played()[0].pitch, 1.0f);
    EXPECT_EQ(played()[0].frame, 0);
}

TEST_F(AudioSourceTest, WithoutPlayOnAwakeNothingStarts) {
    AudioSource& source = BuildSource();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(played().empty());
}

struct LengthCase {
    float pitch;
    int lastPlayingFrame;
};

class AudioSourceLength : public AudioSourceTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(AudioSourceLength, IsPlayingEndsAfterTheClipsLengthAtItsPitch) {
    AudioSource& source = BuildSource([](AudioSource& s) { s.pitch = GetParam().pitch; });
    source.Play();
    RunFrames(GetParam().lastPlayingFrame);
    EXPECT_TRUE(source.isPlaying());
    RunFrames(1);
    EXPECT_FALSE(source.isPlaying());
}

// The clip's 15.43 frames are divided by the pitch, and the whole part is the last playing frame:
// 15.43 / 2 = 7.7 gives 7 and 15.43 / 0.5 = 30.9 gives 30. Pitch 100 used as it stands would give
// 0; the expected 5 fits a pitch limited to 3, as 15.43 / 3 = 5.1.
INSTANTIATE_TEST_SUITE_P(Pitches, AudioSourceLength,
                         ::testing::Values(LengthCase{1.0f, kBeepLastFrame}, LengthCase{2.0f, 7},
                                           LengthCase{0.5f, 30}, LengthCase{100.0f, 5}));

TEST_F(AudioSourceTest, SoundsKeepRealTimeWhenGameTimeIsScaled) {
    AudioSource& source = BuildSource();
    source.Play();
    // Game time stops entirely here, so the sound can end only if its length is measured in real
    // time.
    Time::timeScale = 0.0f;
    RunFrames(kBeepLastFrame + 1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayAgainRestartsTheSoundFromTheBeginning) {
    AudioSource& source = BuildSource();
    source.Play();
    RunFrames(10);
    source.Play();
    // The restart at frame 10 moves the end to 10 + 15.43 = 25.43, so frame 25 still plays and
    // frame 26 does not.
    RunFrames(kBeepLastFrame);
    EXPECT_TRUE(source.isPlaying());
    RunFrames(1);
    EXPECT_FALSE(source.isPlaying());
    ASSERT_EQ(played().size(), 2u);
    EXPECT_EQ(played()[1].frame, 10);
}

TEST_F(AudioSourceTest, ALoopingSoundPlaysUntilStopped) {
    AudioSource& source = BuildSource([](AudioSource& s) { s.loop = true; });
    source.Play();
    // 150 frames are nearly ten lengths of the clip, yet the log keeps one entry: a loop's repeats
    // are not new plays.
    RunFrames(10 * kBeepLastFrame);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(played().size(), 1u);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndPlayAtTheScaledVolume) {
    AudioSource& source = BuildSource([](AudioSource& s) { s.volume = 0.5f; });
    source.PlayOneShot(&kBeep, 0.5f);
    RunFrames(10);
    source.PlayOneShot(&kBeep);
    // The first one-shot ends at 15.43 and the second, begun at frame 10, at 25.43, so at frame 25
    // only the second can keep isPlaying() true.
    RunFrames(kBeepLastFrame);
    EXPECT_TRUE(source.isPlaying()) << "the second one-shot still sounds";
    RunFrames(1);
    EXPECT_FALSE(source.isPlaying());
    ASSERT_EQ(played().size(), 2u);
    // The source's volume times the one-shot's scale: 0.5 * 0.5 = 0.25. The second call passes no
    // scale and plays at the source's own 0.5.
    EXPECT_FLOAT_EQ(played()[0].volume, 0.25f);
    EXPECT_EQ(played()[0].frame, 0);
    EXPECT_FLOAT_EQ(played()[1].volume, 0.5f);
    EXPECT_EQ(played()[1].frame, 10);
}

TEST_F(AudioSourceTest, StopEndsTheOneShotsToo) {
    AudioSource& source = BuildSource();
    source.PlayOneShot(&kBeep);
    source.Play();
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsKeptBetweenSilenceAndFullScale) {
    AudioSource& source = BuildSource([](AudioSource& s) { s.volume = 0.8f; });
    source.PlayOneShot(&kBeep, 3.0f);
    source.PlayOneShot(&kBeep, -1.0f);
    source.PlayOneShot(&kBeep, std::nanf(""));
    // 0.8 * 3 = 2.4 is cut to 1 and 0.8 * -1 to 0, while a scale that is not a number gives 0.
    // Silent plays are still logged, so there are three entries.
    ASSERT_EQ(played().size(), 3u);
    EXPECT_FLOAT_EQ(played()[0].volume, 1.0f);
    EXPECT_FLOAT_EQ(played()[1].volume, 0.0f);
    EXPECT_FLOAT_EQ(played()[2].volume, 0.0f);
}

struct UnplayableCase {
    const char* label;
    const AudioClip* clip;
    float pitch;
};

const AudioClip kEmpty("empty", 48000, {});

class AudioSourceUnplayable : public AudioSourceTest, public ::testing::WithParamInterface<UnplayableCase> {};

TEST_P(AudioSourceUnplayable, StartsNothingAndNotesNothing) {
    AudioSource& source = BuildSource([](AudioSource& s) {
        s.clip = GetParam().clip;
        s.pitch = GetParam().pitch;
        s.playOnAwake = true;
    });
    // playOnAwake has already had its chance while the source woke, so the checks below cover all
    // three ways to start a sound.
    source.Play();
    source.PlayOneShot(GetParam().clip);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(played().empty());
    source.Stop();
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioSourceUnplayable,
                         ::testing::Values(UnplayableCase{"noClip", nullptr, 1.0f},
                                           UnplayableCase{"emptyClip", &kEmpty, 1.0f},
                                           UnplayableCase{"zeroPitch", &kBeep, 0.0f},
                                           UnplayableCase{"negativePitch", &kBeep, -1.0f},
                                           UnplayableCase{"pitchNotANumber", &kBeep, std::nanf("")}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(AudioSourceTest, AHiddenOrDisabledSourcePlaysNothing) {
    AudioSource& source = BuildSource();
    source.gameObject->SetActive(false);
    source.Play();
    source.PlayOneShot(&kBeep);
    // The object is shown again first, so the disabled component alone must stop the next Play().
    source.gameObject->SetActive(true);
    source.SetEnabled(false);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(played().empty());
}

TEST_F(AudioSourceTest, HidingEndsTheSoundAndShowingPlaysOnAwakeAgain) {
    AudioSource& source = BuildSource([](AudioSource& s) {
        s.playOnAwake = true;
        s.loop = true;
    });
    source.gameObject->SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    RunFrames(3);
    source.gameObject->SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    // One entry from waking at frame 0 and one from being shown at frame 3.
    ASSERT_EQ(played().size(), 2u);
    EXPECT_EQ(played()[1].frame, 3);
}

TEST_F(AudioSourceTest, WhilePausedNewSoundsAreDroppedAndNotDeferred) {
    AudioSource& source = BuildSource();
    AudioListener::SetPause(true);
    source.Play();
    source.PlayOneShot(&kBeep);
    EXPECT_FALSE(source.isPlaying());
    RunFrames(2);
    AudioListener::SetPause(false);
    // One frame runs after resuming, to give a deferred sound the chance to start.
    RunFrames(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(played().empty());
}

TEST_F(AudioSourceTest, ASoundPlayingWhenPausedHoldsItsPlaceAndFinishesAfterResuming) {
    AudioSource& source = BuildSource();
    source.Play();
    RunFrames(5);
    AudioListener::SetPause(true);
    // Pausing twice must not move the point at which the sound was held.
    AudioListener::SetPause(true);
    RunFrames(100);
    EXPECT_TRUE(source.isPlaying());
    AudioListener::SetPause(false);
    // 5 frames before the pause and 10 after it make 15, the last playing frame; the 100 paused
    // ones do not count.
    RunFrames(kBeepLastFrame - 5);
    EXPECT_TRUE(source.isPlaying());
    RunFrames(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, StopWorksWhilePaused) {
    AudioSource& source = BuildSource([](AudioSource& s) { s.loop = true; });
    source.Play();
    AudioListener::SetPause(true);
    source.Stop();
    AudioListener::SetPause(false);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, TheListenersClockStandsStillWhilePaused) {
    BuildSource();
    RunFrames(6);
    const double before = AudioListener::time();
    AudioListener::SetPause(true);
    RunFrames(30);
    EXPECT_DOUBLE_EQ(AudioListener::time(), before);
    AudioListener::SetPause(false);
    RunFrames(6);
    // Six frames of 1/60 s add 0.1 s; the 30 paused ones add nothing.
    EXPECT_NEAR(AudioListener::time() - before, 0.1, 1e-9);
}

}  // namespace

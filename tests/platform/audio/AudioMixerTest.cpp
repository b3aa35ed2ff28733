/*
 * Feeds commands to an AudioMixer and checks the samples it mixes, with no audio device involved.
 * Clips of constant or rising value make the output readable: a constant tells which voices sound,
 * a ramp how far a voice has come. Tests submit commands, pull frames with MixFrames and compare,
 * and each pull moves the voices on. Clips are passed by pointer, so they are declared before the
 * mixing and outlive it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioCommand.h"
#include "platform/audio/AudioMixer.h"

namespace {

constexpr int kRate = 48000;

AudioClip Constant(float value, int samples, int frequency = kRate) {
    return AudioClip("constant", frequency, std::vector<float>(samples, value));
}

// A clip whose samples count up 0, 1, 2, ... (scaled), so the output tells how far a voice has come.
AudioClip Ramp(int samples) {
    std::vector<float> data(samples);
    for (int i = 0; i < samples; ++i)
        data[i] = static_cast<float>(i) / 1000.0f;
    return AudioClip("ramp", kRate, std::move(data));
}

AudioCommand StartOf(const AudioClip* clip, uint32_t sourceId = 1) {
    return {.kind = AudioCommand::Kind::Start, .sourceId = sourceId, .clip = clip};
}

// Fills the buffer with 123 first, so a sample that Mix leaves unwritten shows up as a wrong value
// and not as silence.
std::vector<float> MixFrames(AudioMixer& mixer, int frames, int channels = 1) {
    std::vector<float> output(static_cast<size_t>(frames * channels), 123.0f);
    mixer.Mix(output, channels);
    return output;
}

// Counts up to the first zero sample, so it suits constant clips or a ramp already under way; a
// ramp from its start would count 0.
int SoundingFrames(const std::vector<float>& mono) {
    int count = 0;
    while (count < static_cast<int>(mono.size()) && mono[count] != 0.0f)
        ++count;
    return count;
}

class AudioMixerTest : public ::testing::Test {
  protected:
    AudioMixer mixer{kRate};
};

TEST_F(AudioMixerTest, SilentWithNothingPlaying) {
    for (float sample : MixFrames(mixer, 64, 2))
        EXPECT_EQ(sample, 0.0f);
}

struct TwoVoiceCase {
    float first, firstGain, second, secondGain, expected;
};

class AudioMixerSum : public AudioMixerTest, public ::testing::WithParamInterface<TwoVoiceCase> {};

TEST_P(AudioMixerSum, TwoVoicesAddUpScaledByGainAndClampedToFullScale) {
    const TwoVoiceCase& c = GetParam();
    const AudioClip first = Constant(c.first, 256);
    const AudioClip second = Constant(c.second, 256);
    AudioCommand playFirst = StartOf(&first, 1);
    playFirst.gain = c.firstGain;
    AudioCommand playSecond = StartOf(&second, 2);
    playSecond.gain = c.secondGain;
    mixer.Submit(playFirst);
    mixer.Submit(playSecond);
    for (float sample : MixFrames(mixer, 16, 2))
        EXPECT_FLOAT_EQ(sample, c.expected);
}

// Gains are limited to 0 to 1: 3 acts as 1, while NaN and -2 act as 0. Sums are held at full
// scale: 0.8 + 0.7 gives 1. The second case is 0.5 * 0.5 - 0.1 = 0.15.
INSTANTIATE_TEST_SUITE_P(Cases, AudioMixerSum,
                         ::testing::Values(TwoVoiceCase{0.25f, 1.0f, 0.5f, 1.0f, 0.75f},
                                           TwoVoiceCase{0.5f, 0.5f, -0.1f, 1.0f, 0.15f},
                                           TwoVoiceCase{0.8f, 1.0f, 0.7f, 1.0f, 1.0f},
                                           TwoVoiceCase{-0.9f, 1.0f, -0.6f, 1.0f, -1.0f},
                                           TwoVoiceCase{0.5f, 3.0f, 0.0f, 1.0f, 0.5f},
                                           TwoVoiceCase{0.5f, std::nanf(""), 0.25f, -2.0f, 0.0f}));

struct DurationCase {
    int samples, frequency;
    float pitch;
    int expectedFrames;
};

class AudioMixerDuration : public AudioMixerTest, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(AudioMixerDuration, PitchAndClipRateSetHowManyFramesASoundLasts) {
    const DurationCase& c = GetParam();
    const AudioClip clip = Constant(0.5f, c.samples, c.frequency);
    AudioCommand play = StartOf(&clip);
    play.pitch = c.pitch;
    mixer.Submit(play);
    // 1000 frames are more than the longest case needs, so silence follows the sound and ends the
    // count.
    const std::vector<float> output = MixFrames(mixer, 1000);
    EXPECT_EQ(SoundingFrames(output), c.expectedFrames);
}

// 441 samples at 44100 Hz are 10 ms, or 480 frames at 48000 Hz. Pitch 10 is held to 3: reading
// samples 0, 3, 6 up to 99 takes 34 frames, where an unlimited pitch would take 10.
INSTANTIATE_TEST_SUITE_P(Cases, AudioMixerDuration,
                         ::testing::Values(DurationCase{100, kRate, 1.0f, 100},
                                           DurationCase{100, kRate, 2.0f, 50},
                                           DurationCase{100, kRate, 0.5f, 200},
                                           DurationCase{441, 44100, 1.0f, 480},
                                           DurationCase{100, kRate, 10.0f, 34}));

TEST_F(AudioMixerTest, ASoundLongerThanOneBufferCarriesOnInTheNext) {
    const AudioClip ramp = Ramp(300);
    mixer.Submit(StartOf(&ramp));
    MixFrames(mixer, 100);
    // The first 100 samples went into the previous buffer, so this one begins with sample 100,
    // worth 0.1, and sounds for the 200 left.
    const std::vector<float> next = MixFrames(mixer, 300);
    EXPECT_FLOAT_EQ(next[0], 0.1f);
    EXPECT_EQ(SoundingFrames(next), 200);
}

TEST_F(AudioMixerTest, ALoopingSoundWrapsUntilItsSourceStops) {
    const AudioClip ramp = Ramp(10);
    AudioCommand play = StartOf(&ramp, 7);
    play.loop = true;
    mixer.Submit(play);
    const std::vector<float> output = MixFrames(mixer, 25);
    // The clip has 10 samples, so frame 10 is sample 0 again and frame 23 is sample 3, worth
    // 0.003.
    EXPECT_FLOAT_EQ(output[10], 0.0f);
    EXPECT_FLOAT_EQ(output[23], 0.003f);

    mixer.Submit({.kind = AudioCommand::Kind::StopSource, .sourceId = 7});
    for (float sample : MixFrames(mixer, 25))
        EXPECT_EQ(sample, 0.0f);
}

TEST_F(AudioMixerTest, StoppingASourceLeavesOtherSourcesPlaying) {
    const AudioClip quiet = Constant(0.125f, 100);
    const AudioClip loud = Constant(0.5f, 100);
    mixer.Submit(StartOf(&quiet, 1));
    mixer.Submit(StartOf(&loud, 2));
    // Source 2 holds two voices, and one stop must end both: a voice left over would give 0.625
    // instead of 0.125.
    mixer.Submit(StartOf(&loud, 2));
    mixer.Submit({.kind = AudioCommand::Kind::StopSource, .sourceId = 2});
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.125f);
}

TEST_F(AudioMixerTest, AMainSoundReplacesTheSourcesMainSoundButOneShotsOverlap) {
    const AudioClip clip = Constant(0.125f, 100);
    AudioCommand main = StartOf(&clip, 3);
    // Marks the command as the source's main sound; without the flag a start adds a one-shot.
    main.replacesMain = true;
    mixer.Submit(main);
    mixer.Submit(main);
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.125f) << "the second Play restarts, it does not double";

    mixer.Submit(StartOf(&clip, 3));
    mixer.Submit(StartOf(&clip, 3));
    // One main sound and two one-shots of 0.125 each make 0.375. The restart below swaps the main
    // voice alone, so the sum stays.
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.375f);
    mixer.Submit(main);
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.375f) << "one-shots survive a restart of the main sound";
}

// Voice k plays a constant (k + 1) / 1024, so the mixed value tells exactly which voices are sounding.
class AudioMixerVoices : public AudioMixerTest {
  protected:
    void SetUp() override {
        // Makes one clip more than there are voices, to have one to start when all are taken.
        // Separate clips also keep the limit on voices per clip out of play.
        for (int k = 0; k <= AudioMixer::kVoiceCount; ++k)
            clips.push_back(Constant(static_cast<float>(k + 1) / 1024.0f, 1000));
    }
    void StartVoice(int k) { mixer.Submit(StartOf(&clips[k], static_cast<uint32_t>(k + 1))); }
    // Must stay below full scale, or the limiter would alter the sum: values 1 to 44 add up to 990
    // / 1024, and a 45th would go over.
    static float SumOfVoices(int first, int last) {
        float sum = 0.0f;
        for (int k = first; k <= last; ++k)
            sum += static_cast<float>(k + 1) / 1024.0f;
        return sum;
    }

    // Commands point into this vector, so it must not grow once a voice has started.
    std::vector<AudioClip> clips;
};

TEST_F(AudioMixerVoices, ASoundBeyondTheLastVoiceTakesTheOldestOne) {
    for (int k = 0; k < AudioMixer::kVoiceCount; ++k) {
        StartVoice(k);
        // Mixing a frame between starts gives the voices different ages, so the oldest is clearly
        // voice 0.
        MixFrames(mixer, 1);
    }
    ASSERT_FLOAT_EQ(MixFrames(mixer, 1)[0], SumOfVoices(0, AudioMixer::kVoiceCount - 1));

    StartVoice(AudioMixer::kVoiceCount);
    // The sum now runs from voice 1 to the new one: voice 0 was dropped and the others go on.
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], SumOfVoices(1, AudioMixer::kVoiceCount));
}

TEST_F(AudioMixerVoices, AFinishedVoiceIsReusedBeforeAnyIsStolen) {
    const AudioClip shortClip = Constant(0.25f, 5);
    // Takes the first voice, and the loop fills the rest. Its 5 samples are over within the 10
    // frames mixed below, which frees that voice.
    mixer.Submit(StartOf(&shortClip, 99));
    for (int k = 1; k < AudioMixer::kVoiceCount; ++k)
        StartVoice(k);
    MixFrames(mixer, 10);
    ASSERT_FLOAT_EQ(MixFrames(mixer, 1)[0], SumOfVoices(1, AudioMixer::kVoiceCount - 1));

    StartVoice(AudioMixer::kVoiceCount);
    // Voices 1 and up are all still in the sum, so the new sound went into the free voice.
    // Stealing the oldest would have removed voice 1.
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], SumOfVoices(1, AudioMixer::kVoiceCount));
}

TEST_F(AudioMixerTest, PauseSilencesAndVoicesResumeWhereTheyWere) {
    const AudioClip ramp = Ramp(300);
    mixer.Submit(StartOf(&ramp));
    MixFrames(mixer, 40);
    mixer.SetPaused(true);
    for (float sample : MixFrames(mixer, 100, 2))
        EXPECT_EQ(sample, 0.0f);

    mixer.SetPaused(false);
    // 40 frames were played before the pause, so sample 40, worth 0.04, comes next. Had the voice
    // run on through the pause, it would be 0.14.
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.04f);
}

TEST_F(AudioMixerTest, EverySampleGoesToEveryChannel) {
    const AudioClip ramp = Ramp(300);
    mixer.Submit(StartOf(&ramp));
    const std::vector<float> output = MixFrames(mixer, 8, 2);
    for (int frame = 0; frame < 8; ++frame) {
        // Channels are interleaved: with two of them, frame 3 sits at indices 6 and 7.
        EXPECT_FLOAT_EQ(output[2 * frame], static_cast<float>(frame) / 1000.0f);
        EXPECT_EQ(output[2 * frame + 1], output[2 * frame]);
    }
}

TEST_F(AudioMixerTest, UnplayableRequestsAreIgnored) {
    const AudioClip empty = Constant(0.5f, 0);
    const AudioClip clip = Constant(0.5f, 100);
    mixer.Submit(StartOf(nullptr));
    mixer.Submit(StartOf(&empty));
    // Zero, negative and NaN pitches give no forward movement through a clip, so such a start is
    // dropped.
    for (float pitch : {0.0f, -1.0f, std::nanf(""), -std::numeric_limits<float>::infinity()}) {
        AudioCommand play = StartOf(&clip);
        play.pitch = pitch;
        mixer.Submit(play);
    }
    // Looping is tried on its own, as a clip without samples has no length to wrap around.
    AudioCommand loopedEmpty = StartOf(&empty);
    loopedEmpty.loop = true;
    mixer.Submit(loopedEmpty);
    for (float sample : MixFrames(mixer, 64))
        EXPECT_EQ(sample, 0.0f);
}

TEST_F(AudioMixerTest, AChannelCountBelowOneMixesMono) {
    const AudioClip ramp = Ramp(300);
    mixer.Submit(StartOf(&ramp));
    std::vector<float> output(4, 1.0f);
    // Zero channels are treated as one, so the four values hold four frames of the ramp.
    mixer.Mix(output, 0);
    EXPECT_EQ(output, (std::vector<float>{0.0f, 0.001f, 0.002f, 0.003f}));
}

TEST_F(AudioMixerTest, AnInfinitePitchPlaysAtTheFastestPitch) {
    const AudioClip clip = Constant(0.5f, 30);
    AudioCommand play = StartOf(&clip);
    // The pitch is held to the upper limit, which keeps the position finite so the loop can wrap
    // it. All 100 frames sound, though the clip has just 30 samples.
    play.pitch = std::numeric_limits<float>::infinity();
    play.loop = true;
    mixer.Submit(play);
    const std::vector<float> output = MixFrames(mixer, 100);
    EXPECT_EQ(SoundingFrames(output), 100);
}

TEST_F(AudioMixerTest, ABurstOfFiftyPickUpsStaysUnderFullScaleWithoutFlattening) {
    const AudioClip* pickup = AudioClips::Get("pickup");
    ASSERT_NE(pickup, nullptr);
    for (uint32_t source = 1; source <= 50; ++source)
        mixer.Submit(StartOf(pickup, source));
    // Mixes the whole length of the clip, so the loudest part of the burst is included.
    const std::vector<float> output = MixFrames(mixer, pickup->samples());
    float peak = 0.0f;
    int atFullScale = 0;
    for (float sample : output) {
        peak = std::max(peak, std::abs(sample));
        atFullScale += std::abs(sample) > 0.999f ? 1 : 0;
    }
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.5f) << "the burst is heard";
    // Fewer than one sample in a hundred may touch full scale: at 0.08 s the clip has 3840
    // samples, so at most 37.
    EXPECT_LT(atFullScale, static_cast<int>(output.size()) / 100) << "a clipped burst sits at full scale";
}

TEST_F(AudioMixerTest, AClipSoundsAtMostVoicesPerClipTimesAndLeavesVoicesForOthers) {
    const AudioClip burst = Constant(0.01f, 1000);
    const AudioClip other = Constant(0.25f, 1000);
    // Each start has its own source id, so the limit that applies is the one per clip, not a
    // replaced main sound.
    for (uint32_t source = 1; source <= 40; ++source)
        mixer.Submit(StartOf(&burst, source));
    mixer.Submit(StartOf(&other, 99));
    // All forty would add 0.4 to the other clip's 0.25. The limit cuts that share, and the clip
    // started last still finds a voice.
    EXPECT_NEAR(MixFrames(mixer, 1)[0], 0.25f + 0.01f * AudioMixer::kVoicesPerClip, 1e-5f);
}

TEST_F(AudioMixerTest, TheLimiterLetsGoAfterALoudMoment) {
    const AudioClip loud = Constant(1.0f, 4800);
    const AudioClip quiet = Constant(0.25f, 48000);
    // Four voices at 1.0 add up to 4.0, so the limiter has to bring the gain down to about a
    // quarter.
    for (uint32_t source = 1; source <= 4; ++source)
        mixer.Submit(StartOf(&loud, source));
    const std::vector<float> during = MixFrames(mixer, 4800);
    EXPECT_NEAR(during.back(), 1.0f, 1e-4f) << "four full-scale voices are held at full scale";

    // The loud clips lasted exactly the 4800 frames just mixed, so the quiet one plays alone, and
    // a level under 0.25 can come only from the lowered gain.
    mixer.Submit(StartOf(&quiet, 9));
    const std::vector<float> after = MixFrames(mixer, 48000);
    EXPECT_LT(after.front(), 0.25f) << "the gain is still down right after";
    EXPECT_NEAR(after.back(), 0.25f, 1e-3f) << "and back to full a second later";
}

}  // namespace

/*
 * Checks how AudioClip stores samples and converts them, then the library of synthesised sounds
 * that AudioClips hands out by name. A table of names and lengths runs the same checks of rate,
 * loudness and edges on each sound. The last tests estimate pitch by counting zero crossings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClips.h"

namespace {

// Full scale, 1.0, is 0 dB; half of it is about -6 dB.
float Decibels(float amplitude) {
    return 20.0f * std::log10(amplitude);
}

// Takes absolute values, so negative swings count too; an empty span gives 0.
float Peak(std::span<const float> samples) {
    float peak = 0.0f;
    for (float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// Sign changes per second over a stretch of the clip: twice the pitch of a plain tone.
float CrossingsPerSecond(const AudioClip& clip, float fromSeconds, float toSeconds) {
    const std::span<const float> data = clip.data();
    const auto first = static_cast<size_t>(fromSeconds * clip.frequency());
    // The stretch must lie within the clip, as the indices are not limited to its size.
    const auto last = static_cast<size_t>(toSeconds * clip.frequency());
    int crossings = 0;
    for (size_t i = first + 1; i < last; ++i) {
        // Zero counts as positive, so a passage from negative through exactly 0 to positive is one
        // crossing, not two.
        if ((data[i - 1] < 0.0f) != (data[i] < 0.0f))
            ++crossings;
    }
    return static_cast<float>(crossings) / (toSeconds - fromSeconds);
}

TEST(AudioClip, HoldsMonoSamplesAndItsLengthInSeconds) {
    const AudioClip clip("tone", 44100, std::vector<float>(22050, 0.25f));
    EXPECT_EQ(clip.name(), "tone");
    EXPECT_EQ(clip.frequency(), 44100);
    EXPECT_EQ(clip.samples(), 22050);
    EXPECT_FLOAT_EQ(clip.length(), 0.5f);
}

TEST(AudioClip, ConvertsSixteenBitPcmToFullScaleFloats) {
    // Full scale is 32768: 16384 gives exactly 0.5 and -32768 exactly -1, while 32767 ends just
    // below 1, hence the tolerance.
    const int16_t pcm[] = {0, 16384, -32768, 32767};
    const AudioClip clip = AudioClip::FromPcm16("pcm", 48000, pcm);
    ASSERT_EQ(clip.samples(), 4);
    EXPECT_EQ(clip.data()[0], 0.0f);
    EXPECT_EQ(clip.data()[1], 0.5f);
    EXPECT_EQ(clip.data()[2], -1.0f);
    EXPECT_NEAR(clip.data()[3], 1.0f, 1e-4f);
}

TEST(AudioClip, ARateOfZeroOrLessMakesAnEmptyClip) {
    // The 100 samples handed in are dropped, so the length needs no division by a useless rate.
    for (int rate : {0, -48000}) {
        const AudioClip clip("broken", rate, std::vector<float>(100, 0.5f));
        EXPECT_EQ(clip.samples(), 0);
        EXPECT_EQ(clip.length(), 0.0f);
    }
}

struct ClipCase {
    std::string name;
    float seconds;
};

class AudioSynthesisedClip : public ::testing::TestWithParam<ClipCase> {
  protected:
    const AudioClip& clip() const {
        const AudioClip* found = AudioClips::Get(GetParam().name);
        EXPECT_NE(found, nullptr) << GetParam().name;
        return *found;
    }
};

TEST_P(AudioSynthesisedClip, HasItsNameRateAndLength) {
    // Stops the test on an unknown name, before clip() would dereference a null pointer.
    ASSERT_NE(AudioClips::Get(GetParam().name), nullptr);
    EXPECT_EQ(clip().name(), GetParam().name);
    EXPECT_EQ(clip().frequency(), 48000);
    // Rounds instead of truncating, since a product such as 0.035 * 48000 may land just below 1680
    // in float.
    EXPECT_EQ(clip().samples(), static_cast<int>(std::lround(GetParam().seconds * 48000.0f)));
}

TEST_P(AudioSynthesisedClip, PeaksBelowMinusThreeDecibelsButIsClearlyAudible) {
    ASSERT_NE(AudioClips::Get(GetParam().name), nullptr);
    const float peakDb = Decibels(Peak(clip().data()));
    // The range from -20 to -3 dB is a peak between 0.1 and about 0.71.
    EXPECT_LT(peakDb, -3.0f);
    EXPECT_GT(peakDb, -20.0f);
}

TEST_P(AudioSynthesisedClip, FadesInFromAndOutToSilence) {
    ASSERT_NE(AudioClips::Get(GetParam().name), nullptr);
    const std::span<const float> data = clip().data();
    const size_t edge = 24;  // half a millisecond
    const float peak = Peak(data);
    // Measured against the clip's own peak, so quiet and loud sounds meet the same demand.
    EXPECT_LT(Peak(data.first(edge)), 0.1f * peak);
    EXPECT_LT(Peak(data.last(edge)), 0.1f * peak);
    EXPECT_LT(std::abs(data.front()), 1e-3f);
    EXPECT_LT(std::abs(data.back()), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Library, AudioSynthesisedClip,
                         ::testing::Values(ClipCase{"shot", 0.09f}, ClipCase{"pistolShot", 0.08f},
                                           ClipCase{"smgShot", 0.05f}, ClipCase{"rifleShot", 0.12f},
                                           ClipCase{"shotgunShot", 0.2f}, ClipCase{"impact", 0.05f},
                                           ClipCase{"hit", 0.16f}, ClipCase{"pickup", 0.08f},
                                           ClipCase{"coin", 0.42f}, ClipCase{"roomOpen", 0.6f},
                                           ClipCase{"step", 0.05f}, ClipCase{"button", 0.035f},
                                           ClipCase{"payTick", 0.05f}, ClipCase{"dropComplete", 0.3f},
                                           ClipCase{"door", 0.28f}, ClipCase{"finish", 1.16f}),
                         [](const auto& info) { return info.param.name; });

TEST(AudioClips, HoldsExactlyTheGamesSounds) {
    std::vector<std::string> names;
    for (const AudioClip& clip : AudioClips::All())
        names.push_back(clip.name());
    // Compares the order as well as the names, so a new sound needs its place here and a row in
    // the table above.
    EXPECT_EQ(names, (std::vector<std::string>{"shot", "pistolShot", "smgShot", "rifleShot", "shotgunShot",
                                               "impact", "hit", "pickup", "coin", "roomOpen", "step",
                                               "button", "payTick", "dropComplete", "door", "finish"}));
    EXPECT_EQ(AudioClips::Get("shot"), &AudioClips::All()[0]) << "the same clip every time";
    EXPECT_EQ(AudioClips::Get("music"), nullptr);
}

TEST(AudioClips, TheRoomOpeningSweepRises) {
    const AudioClip& sweep = *AudioClips::Get("roomOpen");
    // A ratio of crossing rates is a ratio of pitches, so halving them is not needed here.
    EXPECT_GT(CrossingsPerSecond(sweep, 0.4f, 0.5f), 1.5f * CrossingsPerSecond(sweep, 0.05f, 0.15f));
}

TEST(AudioClips, TheCoinChimeStepsUpFromItsFirstToneToItsSecond) {
    const AudioClip& coin = *AudioClips::Get("coin");
    // Each window stays inside one tone. A tone crosses zero twice per period, hence the half.
    // Over 0.06 s one crossing more or less shifts the result by about 8 Hz, well within the
    // tolerance of 40.
    const float first = CrossingsPerSecond(coin, 0.01f, 0.07f) / 2.0f;
    const float second = CrossingsPerSecond(coin, 0.15f, 0.3f) / 2.0f;
    EXPECT_NEAR(first, 988.0f, 40.0f);
    EXPECT_NEAR(second, 1319.0f, 50.0f);
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"

namespace {

// CTest runs the tests with SDL_AUDIODRIVER=dummy; run by hand the same holds, so no sound comes out.
TEST(AudioDevice, OpensPlaysPausesAndClosesOnTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_TRUE(AudioDevice::Open());
    EXPECT_TRUE(AudioDevice::isOpen());
    EXPECT_TRUE(AudioDevice::Open()) << "opening twice keeps the one device";

    AudioDevice::Submit({.kind = AudioCommand::Kind::Start, .sourceId = 1, .clip = AudioClips::Get("coin")});
    AudioListener::SetPause(true);
    AudioListener::SetPause(false);
    AudioDevice::Close();
    EXPECT_FALSE(AudioDevice::isOpen());
    AudioDevice::Close();
}

}  // namespace

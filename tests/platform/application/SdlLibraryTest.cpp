#include "platform/application/SdlLibrary.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "support/RunProgram.h"

namespace {

// The dynamic loader lists every library it maps: a headless run maps its own but never SDL's.
TEST(SdlLibrary, AHeadlessRunNeverLoadsSdl) {
    const ProgramResult run = RunProgram({"--headless", "--autoplay", "--frames", "30", "--save", ":memory:"},
                                         {}, {"LD_DEBUG=files"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_NE(run.err.find("file=libsqlite3"), std::string::npos) << "the loader lists what it maps";
    EXPECT_EQ(run.err.find("file=libSDL2"), std::string::npos) << run.err;
}

// SDL's own functions come back: its performance counter runs without initialisation.
TEST(SdlLibrary, FindsSdlsFunctions) {
    using Counter = uint64_t (*)();
    const auto frequency = reinterpret_cast<Counter>(SdlLibrary::Function("SDL_GetPerformanceFrequency"));
    const auto counter = reinterpret_cast<Counter>(SdlLibrary::Function("SDL_GetPerformanceCounter"));
    ASSERT_NE(frequency, nullptr);
    ASSERT_NE(counter, nullptr);
    EXPECT_GT(frequency(), 0u);
    const uint64_t first = counter();
    EXPECT_GT(first, 0u);
    EXPECT_GE(counter(), first);
}

TEST(SdlLibraryDeathTest, AMissingFunctionEndsTheProgramNamingIt) {
    EXPECT_EXIT(SdlLibrary::Function("SDL_NoSuchFunction"), ::testing::ExitedWithCode(127),
                "brickhaul: cannot load SDL_NoSuchFunction");
}

}  // namespace

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>

#include "app/SeedRunner.h"
#include "support/TempDir.h"

namespace {

// Three seeds through the shell, at most two at once: seed 1 ends well, seed 2 with status 3, seed 3 is
// killed by a signal; each writes its seed into its own output file.
TEST(SeedRunner, TellsHowEachSeedsRunEnded) {
    TempDir folder;
    const auto jobFor = [&](int seed) {
        const std::string script =
            "echo seed " + std::to_string(seed) + "; case $0 in 2) exit 3;; 3) kill -SEGV $$;; esac";
        return SeedRunner::Job{{"-c", script, std::to_string(seed)},
                               folder.File(std::to_string(seed) + ".txt")};
    };
    const std::vector<ChildProcess::Ending> endings = SeedRunner::Run("/bin/sh", 3, 2, jobFor);
    ASSERT_EQ(endings.size(), 3u);
    EXPECT_EQ(endings[0].exitStatus, 0);
    EXPECT_EQ(endings[1].exitStatus, 3);
    EXPECT_FALSE(endings[2].exitStatus);
    EXPECT_EQ(endings[2].signal, SIGSEGV);
    for (int seed = 1; seed <= 3; ++seed) {
        std::ifstream output(folder.File(std::to_string(seed) + ".txt"));
        std::string line;
        std::getline(output, line);
        EXPECT_EQ(line, "seed " + std::to_string(seed));
    }
}

TEST(SeedRunner, AProgramThatCannotStartEndsWithNeitherStatusNorSignal) {
    TempDir folder;
    const auto endings = SeedRunner::Run(folder.File("missing-program"), 1, 1, [&](int) {
        return SeedRunner::Job{{}, folder.File("out.txt")};
    });
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_FALSE(endings[0].exitStatus);
    EXPECT_FALSE(endings[0].signal);
    EXPECT_FALSE(endings[0].succeeded());
}

}  // namespace

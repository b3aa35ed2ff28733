#include "platform/navigation/NavMeshCrowdStepThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

struct ThreadCase {
    const char* name;
    bool threaded;
};

class CrowdStepThread : public ::testing::TestWithParam<ThreadCase> {};

// Jobs started back to back, with and without waits between them: each runs once, in the order started,
// and what it did is there once Wait returns.
TEST_P(CrowdStepThread, RunsEachJobOnceInOrderAndIsDoneWhenWaitReturns) {
    NavMeshCrowdStepThread thread(GetParam().threaded);
    std::vector<int> ran;
    for (int job = 0; job < 2000; ++job) {
        thread.Start([&ran, job] { ran.push_back(job); });
        if (job % 3 != 0)
            continue;
        thread.Wait();
        ASSERT_EQ(ran.size(), static_cast<size_t>(job + 1));
    }
    thread.Wait();
    ASSERT_EQ(ran.size(), 2000u);
    for (int job = 0; job < 2000; ++job)
        ASSERT_EQ(ran[job], job);
}

// A job still running when the thread goes is let finish first.
TEST_P(CrowdStepThread, FinishesAJobUnderWayBeforeItGoes) {
    bool finished = false;
    {
        NavMeshCrowdStepThread thread(GetParam().threaded);
        thread.Start([&finished] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            finished = true;
        });
    }
    EXPECT_TRUE(finished);
}

INSTANTIATE_TEST_SUITE_P(Modes, CrowdStepThread,
                         ::testing::Values(ThreadCase{"Threaded", true}, ThreadCase{"Inline", false}),
                         [](const auto& info) { return info.param.name; });

TEST(CrowdStepThreadInline, RunsTheJobAtOnceOnTheCallersThread) {
    NavMeshCrowdStepThread thread(false);
    EXPECT_FALSE(thread.threaded());
    std::thread::id ranOn;
    thread.Start([&ranOn] { ranOn = std::this_thread::get_id(); });
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// Given the time, the thread takes its jobs up itself (a job it has not taken up yet when Wait is called
// runs on the waiting thread instead, so this looks over many jobs).
TEST(CrowdStepThreadThreaded, RunsJobsBesideTheCaller) {
    NavMeshCrowdStepThread thread(true);
    ASSERT_TRUE(thread.threaded());
    bool ranBeside = false;
    for (int job = 0; job < 200 && !ranBeside; ++job) {
        std::thread::id ranOn;
        thread.Start([&ranOn] { ranOn = std::this_thread::get_id(); });
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        thread.Wait();
        ranBeside = ranOn != std::this_thread::get_id();
    }
    EXPECT_TRUE(ranBeside);
}

}  // namespace

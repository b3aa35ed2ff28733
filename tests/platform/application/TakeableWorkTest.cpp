/*
 * Checks that work offered to a worker thread can be taken over by the waiting thread and runs
 * once either way. Latches force both orders; a loop leaves the order to chance.
 */
#include "platform/application/TakeableWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <memory>
#include <thread>

namespace {

TEST(TakeableWork, AWaiterTakesWorkNoWorkerHasBegunAndRunsItOnItsOwnThread) {
    // Shared with the worker thread, which may outlive the test.
    auto takenOver = std::make_shared<std::latch>(1);
    std::atomic<int> runs = 0;
    // The work returns the id of the thread that ran it, which shows who got it.
    auto work = TakeableWork<std::thread::id>::Start(
        [&] {
            ++runs;
            return std::this_thread::get_id();
        },
        [takenOver] { takenOver->wait(); });  // the worker gets going only after the waiter took the work
    work.RunHereOrWait();
    takenOver->count_down();
    EXPECT_TRUE(work.isReady());
    EXPECT_EQ(work.Get(), std::this_thread::get_id());
    EXPECT_EQ(runs, 1);
}

TEST(TakeableWork, WorkAWorkerHasBegunIsWaitedForAndRunsOnce) {
    std::latch begun(1);
    std::latch release(1);
    std::atomic<int> runs = 0;
    auto work = TakeableWork<std::thread::id>::Start(
        [&] {
            ++runs;
            begun.count_down();
            release.wait();
            return std::this_thread::get_id();
        },
        [] {});
    // Waiting here makes sure that the worker owns the work before this thread asks for it.
    begun.wait();
    EXPECT_FALSE(work.isReady());
    // RunHereOrWait blocks until the work ends, so another thread must release it.
    std::thread releaser([&] { release.count_down(); });
    work.RunHereOrWait();
    releaser.join();
    EXPECT_NE(work.Get(), std::this_thread::get_id());
    EXPECT_EQ(runs, 1);
}

TEST(TakeableWork, RacingTheWorkerTheWorkStillRunsExactlyOnce) {
    for (int attempt = 0; attempt < 200; ++attempt) {
        // Shared ownership keeps the counter alive for whichever thread still holds the callback.
        auto runs = std::make_shared<std::atomic<int>>(0);
        auto work = TakeableWork<int>::Start([runs] { return ++*runs; }, [] {});
        work.RunHereOrWait();
        EXPECT_EQ(work.Get(), 1);
        EXPECT_EQ(*runs, 1) << "attempt " << attempt;
    }
}

}  // namespace

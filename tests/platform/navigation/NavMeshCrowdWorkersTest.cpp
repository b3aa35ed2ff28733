/*
 * Checks that NavMeshCrowdWorkers splits a pass over items into ranges, runs each item exactly
 * once and returns when the work is done. The callback gets a thread index and a half-open range
 * of items. A parameterized test repeats passes on one set of workers for several sizes, and a
 * plain test covers a request for zero threads.
 */
#include "platform/navigation/NavMeshCrowdWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

struct PassCase {
    const char* name;
    int threads;
    int items;
};

class CrowdWorkersPass : public ::testing::TestWithParam<PassCase> {};

// Many passes in a row, as a crowd update runs them: each runs every item exactly once, on a thread index
// the workers have, and is over when ForEach returns.
TEST_P(CrowdWorkersPass, RunsEveryItemOnceBeforeReturning) {
    const PassCase& pass = GetParam();
    NavMeshCrowdWorkers workers(pass.threads);
    // The counters are atomic because callbacks may run on several threads at once. They are not
    // reset between passes, so after a given round each item must stand at exactly that number.
    std::vector<std::atomic<int>> runs(pass.items);
    std::vector<std::atomic<int>> threadsSeen(pass.threads);
    for (int round = 1; round <= 200; ++round) {
        workers.ForEach(pass.items, [&](int thread, int begin, int end) {
            // A failed assertion in here leaves just this callback, so its items go uncounted.
            ASSERT_GE(thread, 0);
            ASSERT_LT(thread, workers.threadCount());
            ++threadsSeen[thread];
            for (int item = begin; item < end; ++item)
                ++runs[item];
        });
        for (int item = 0; item < pass.items; ++item)
            ASSERT_EQ(runs[item], round) << "item " << item;
    }
    // Index 0 belongs to the calling thread, so a pass below the threshold must leave the other
    // indices unused.
    if (pass.items < NavMeshCrowdWorkers::kSmallestSharedPass) {
        for (int thread = 1; thread < pass.threads; ++thread)
            EXPECT_EQ(threadsSeen[thread], 0) << "a small pass stays on the calling thread";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, CrowdWorkersPass,
    ::testing::Values(PassCase{"OneThread", 1, 1000}, PassCase{"Empty", 4, 0},
                      PassCase{"LargestUnshared", 4, NavMeshCrowdWorkers::kSmallestSharedPass - 1},
                      PassCase{"SmallestShared", 4, NavMeshCrowdWorkers::kSmallestSharedPass},
                      PassCase{"Thousand", 4, 1000}, PassCase{"ManyThreads", 8, 777}),
    [](const auto& info) { return info.param.name; });

TEST(CrowdWorkers, AskedForNoThreadsStillRunsOnTheCallingOne) {
    NavMeshCrowdWorkers workers(0);
    EXPECT_EQ(workers.threadCount(), 1);
    int sum = 0;
    workers.ForEach(100, [&](int, int begin, int end) {
        for (int item = begin; item < end; ++item)
            sum += item;
    });
    // The plain int sum relies on the work staying on the calling thread; 0 to 99 adds up to 4950.
    EXPECT_EQ(sum, 4950);
}

}  // namespace

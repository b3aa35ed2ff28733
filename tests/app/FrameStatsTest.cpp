/*
 * Feeds FrameStats known figures and reads them back out of the single-line summary, picking
 * name=value fields by name. The fixture records frames, loads, a startup and two waits before
 * each test, so the tests only look at fields.
 */
#include "app/FrameStats.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Field(const std::string& summary, const std::string& name) {
    // The leading space keeps "frames" from matching inside "load_frames=", so a field is found
    // only when a space stands before it.
    const size_t start = summary.find(" " + name + "=");
    if (start == std::string::npos)
        return "";
    const size_t valueStart = start + name.size() + 2;
    return summary.substr(valueStart, summary.find(' ', valueStart) - valueStart);
}

class FrameStatsSummary : public ::testing::Test {
  protected:
    void SetUp() override {
        for (double frame : {30.0, 10.0, 20.0, 1500.0})
            stats.Record(frame);
        stats.RecordLoad(9000.0);
        stats.RecordLoad(4000.0);
        stats.RecordStartup(12000.0);
        stats.AddNavigationWait(250000.0);
        stats.AddNavigationWait(500000.0);
        summary = stats.Summary(2.0, 1.0);
    }

    FrameStats stats;
    std::string summary;
};

TEST_F(FrameStatsSummary, CountsEveryFrameButKeepsLoadsOutOfTheFrameFigures) {
    // Four recorded frames plus two loads make 6; the startup is not counted, and the 9000 of a
    // load stays out of frame_max_us.
    EXPECT_EQ(Field(summary, "frames"), "6");
    EXPECT_EQ(Field(summary, "frame_p50_us"), "20.0");
    EXPECT_EQ(Field(summary, "frame_max_us"), "1500.0");
    EXPECT_EQ(Field(summary, "load_frames"), "2");
    EXPECT_EQ(Field(summary, "load_max_us"), "9000.0");
    EXPECT_EQ(Field(summary, "startup_us"), "12000.0");
}

TEST_F(FrameStatsSummary, AddsUpTheWaitsForTheNavigationWorkerInSeconds) {
    EXPECT_EQ(Field(summary, "nav_wait_s"), "0.750");
}

TEST(FrameStats, WithNoFramesReportsZeroes) {
    const std::string summary = FrameStats().Summary(0.0, 0.0);
    EXPECT_EQ(Field(summary, "frames"), "0");
    EXPECT_EQ(Field(summary, "frame_max_us"), "0.0");
    EXPECT_EQ(Field(summary, "load_max_us"), "0.0");
}

}  // namespace

/*
 * Checks that the tracking operations return their properties in a fixed order and, for some
 * events, write a diagnostic line to stderr. A table pairs a call with the properties and text it
 * should give, and one parameterized test runs all rows against a tracker built in SetUp. Two
 * further tests cover the global log switch and the single-instance rule.
 */
#include "core/TrackEventsController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/application/Log.h"
#include "support/SceneFixture.h"

namespace {

using Properties = TrackEventsController::Properties;

class TrackEventsControllerTest : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The switch is global, and the expected lines appear only while it is on, so the value is
        // not left to earlier tests.
        Log::enabled = true;
        Build([this](Scene& s) {
            tracker = s.CreateObject("TrackEvents")->AddComponent<TrackEventsController>();
        });
        // The tracker must have become the registered instance before a test adds a second one.
        RunFrames(1);
    }
    void TearDown() override {
        SceneFixture::TearDown();
        // Undoes the test that switches the log off, whatever its outcome.
        Log::enabled = true;
    }

    TrackEventsController* tracker = nullptr;
};

// One operation, the properties it builds and the diagnostic line it writes ("" for none).
struct TrackCase {
    const char* name;
    // Receives the tracker as an argument because the table is built before any fixture exists.
    std::function<Properties(TrackEventsController&)> track;
    Properties properties;
    std::string logLine;
};

// Googletest finds this overload by argument-dependent lookup and prints the name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const TrackCase& trackCase, std::ostream* os) {
    *os << trackCase.name;
}

class TrackEventsOperations : public TrackEventsControllerTest,
                              public ::testing::WithParamInterface<TrackCase> {};

TEST_P(TrackEventsOperations, BuildThePropertiesInOrderAndWriteTheLine) {
    // Nothing but the tracking call runs inside the capture, so output from building the scene
    // cannot mix in.
    testing::internal::CaptureStderr();
    const Properties built = GetParam().track(*tracker);
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_EQ(built, GetParam().properties);
    // An empty expectation means no output at all, not a blank line; the newline is added when
    // text is expected.
    EXPECT_EQ(logged, GetParam().logLine.empty() ? "" : GetParam().logLine + "\n");
}

// The difficulty, random and type entries are not among the arguments the rows pass: the
// controller fills in the same three values for a level's start and its end.
const Properties kLevel7{{"level_number", 7},
                         {"level_name", std::string("World7")},
                         {"level_count", 9},
                         {"level_diff", std::string("simple")},
                         {"level_loop", 2},
                         {"level_random", 0},
                         {"level_type", std::string("normal")}};
// Starts with a line break so that it can be appended straight to the event's heading.
const std::string kLevel7Lines =
    "\nlevel_number 7\nlevel_name World7\nlevel_count 9\nlevel_diff simple\nlevel_loop 2\nlevel_random 0"
    "\nlevel_type normal";

// In the result, time comes before progress, while the call passes progress 100 before time 95.
// The differing numbers would expose a swap.
Properties WithResult() {
    Properties properties = kLevel7;
    properties.emplace_back("result", std::string("win"));
    properties.emplace_back("time", 95);
    properties.emplace_back("progress", 100);
    properties.emplace_back("continue", 0);
    return properties;
}

// Shared by the three video operations, which differ in name but build equal properties. Their
// rows expect no line even though the log is on.
const Properties kVideoAd{{"ad_type", std::string("rewarded")},
                          {"placement", std::string("shop")},
                          {"result", std::string("ok")},
                          {"connection", true}};

INSTANTIATE_TEST_SUITE_P(
    Events, TrackEventsOperations,
    ::testing::Values(
        TrackCase{"LevelStart", [](auto& t) { return t.TrackLevelStart(7, "World7", 9, 2); }, kLevel7,
                  "TRACK EVENT - level_start" + kLevel7Lines},
        TrackCase{
            "LevelEnd", [](auto& t) { return t.TrackLevelEnd(7, "World7", 9, 2, "win", 100, 95); },
            WithResult(),
            "TRACK EVENT - level_finish" + kLevel7Lines + "\nresult win\ntime 95\nprogress 100\ncontinue 0"},
        TrackCase{"BuildingUpgrade", [](auto& t) { return t.TrackBuildingUpgrade("Gun", 4); },
                  Properties{{"building_name", std::string("Gun")}, {"lvl", 4}},
                  "TRACK EVENT - building_upgrade\nbuilding_name Gun\nlvl 4"},
        TrackCase{"VideoAdsAvailable",
                  [](auto& t) { return t.Track_video_ads_available("rewarded", "shop", "ok", true); },
                  kVideoAd, ""},
        TrackCase{"VideoAdsStarted",
                  [](auto& t) { return t.Track_video_ads_started("rewarded", "shop", "ok", true); }, kVideoAd,
                  ""},
        TrackCase{"VideoAdsWatch",
                  [](auto& t) { return t.Track_video_ads_watch("rewarded", "shop", "ok", true); }, kVideoAd,
                  ""},
        TrackCase{"RateUs", [](auto& t) { return t.Track_rate_us(5); },
                  Properties{{"show_reason", std::string("new_player")}, {"rate_result", 5}}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackEventsControllerTest, WithTheLogSwitchedOffNothingIsWritten) {
    Log::enabled = false;
    testing::internal::CaptureStderr();
    tracker->TrackLevelStart(1, "World1", 3, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(TrackEventsControllerTest, ASecondInstanceDestroysItsOwnObjectAndTheFirstStays) {
    GameObject* second = scene->CreateObject("SecondTrackEvents");
    second->AddComponent<TrackEventsController>();
    // The duplicate is gone once this frame has run, so the lookups have to come after it.
    RunFrames(1);
    EXPECT_EQ(TrackEventsController::instance, tracker);
    // The whole object is destroyed, not just the component, so a tracker should not share an
    // object with anything that must survive.
    EXPECT_EQ(scene->Find("SecondTrackEvents"), nullptr);
    EXPECT_NE(scene->Find("TrackEvents"), nullptr);
}

}  // namespace

/*
 * Runs the program with --screenshot and judges the picture it writes, then checks the command
 * line and the drag text that go with it. The picture tests start the program as a child, load the
 * PNG from a temporary folder and look at its size and colours. The drag tests call ScreenshotDrag
 * directly, first for which texts parse and then for where the finger is at a given time. Saves
 * are kept in memory, so no run depends on an earlier one.
 */
#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <memory>
#include <set>
#include <string>

#include "app/ScreenshotDrag.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

struct Image {
    int width = 0;
    int height = 0;
    // Owns memory that stb allocated, so it must go back through stbi_image_free rather than
    // delete; this also makes Image move-only.
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};
};

Image Load(const std::string& path) {
    Image image;
    int channels = 0;
    // Asking for 4 channels gives four bytes a pixel whatever the file holds, which the 32-bit
    // reads below rely on. A file that cannot be loaded leaves pixels null, and the tests check
    // for that.
    image.pixels.reset(stbi_load(path.c_str(), &image.width, &image.height, &channels, 4));
    return image;
}

TEST(Screenshot, WritesThePortraitFrameWithTheWorldAndTheInterface) {
    TempDir folder;
    const std::string path = folder.File("shot.png");
    ProgramResult run = RunProgram({"--screenshot", path, "--at", "0.5", "--save", ":memory:"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const Image image = Load(path);
    ASSERT_TRUE(image.pixels) << "a PNG was written";
    EXPECT_EQ(image.width, 540);
    EXPECT_EQ(image.height, 960);
    std::set<uint32_t> colours;
    const uint32_t* pixel = reinterpret_cast<const uint32_t*>(image.pixels.get());
    // Every 97th of the 518400 pixels gives about 5300 samples; 97 shares no factor with the width
    // of 540, so the samples drift across the columns instead of reading the same few.
    for (int i = 0; i < image.width * image.height; i += 97)
        colours.insert(pixel[i]);
    EXPECT_GT(colours.size(), 50u) << "a drawn scene, not a cleared screen";
}

TEST(Screenshot, WithADragHeldTheRunStillFinishes) {
    TempDir folder;
    const std::string path = folder.File("drag.png");
    // The picture is due at 0.3, inside the drag's 0.1 to 1, so the run ends with the finger still
    // down.
    ProgramResult run = RunProgram(
        {"--screenshot", path, "--at", "0.3", "--drag", "270,600:330,560@0.1-1", "--save", ":memory:"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(Load(path).pixels);
}

struct BadScreenshotArguments {
    const char* name;
    std::vector<std::string> args;
};

class ScreenshotRejects : public ::testing::TestWithParam<BadScreenshotArguments> {};

TEST_P(ScreenshotRejects, WithUsageAndStatusTwo) {
    ProgramResult run = RunProgram(GetParam().args);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.err.find("Usage"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenshotRejects,
    ::testing::Values(BadScreenshotArguments{"AtWithoutScreenshot", {"--at", "1"}},
                      BadScreenshotArguments{"DragWithoutScreenshot", {"--drag", "1,2:3,4@0-1"}},
                      BadScreenshotArguments{"MalformedDrag", {"--screenshot", "x.png", "--drag", "1,2-3,4"}},
                      BadScreenshotArguments{"NegativeTime", {"--screenshot", "x.png", "--at", "-1"}},
                      BadScreenshotArguments{"WithHeadless",
                                             {"--headless", "--frames", "3", "--screenshot", "x.png"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct DragCase {
    const char* name;
    const char* text;
    bool valid;
};

class ScreenshotDragParses : public ::testing::TestWithParam<DragCase> {};

TEST_P(ScreenshotDragParses, OnlyTheDocumentedForm) {
    EXPECT_EQ(ScreenshotDrag::Parse(GetParam().text).has_value(), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScreenshotDragParses,
                         ::testing::Values(DragCase{"Whole", "270,600:330,560@0.5-2", true},
                                           DragCase{"Fractions", "1.5,2.5:3,4@0-0.25", true},
                                           DragCase{"MissingTimes", "1,2:3,4", false},
                                           DragCase{"MissingPoint", "1,2@0-1", false},
                                           DragCase{"EndBeforeStart", "1,2:3,4@2-1", false},
                                           DragCase{"Words", "a,b:c,d@e-f", false},
                                           DragCase{"Empty", "", false},
                                           DragCase{"TwoAts", "1,2:3,4@0-1@2", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenshotDragPath, HeldBetweenItsTimesAlongAStraightLine) {
    // At time 2, halfway from 1 to 3, the finger is halfway along: (200, 300). The start time
    // counts as held and the end time does not.
    const auto drag = ScreenshotDrag::Parse("100,200:300,400@1-3");
    ASSERT_TRUE(drag);
    EXPECT_FALSE(drag->PositionAt(0.99));
    EXPECT_EQ(drag->PositionAt(1.0), glm::vec2(100.0f, 200.0f));
    EXPECT_EQ(drag->PositionAt(2.0), glm::vec2(200.0f, 300.0f));
    EXPECT_FALSE(drag->PositionAt(3.0)) << "lifted at the end";
}

}  // namespace

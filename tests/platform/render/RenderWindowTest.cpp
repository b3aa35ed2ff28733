/*
 * Opens a window for each case and checks how many samples it ends up with when the context draws
 * in software. There a request for 4 samples yields 0 unless the options insist on keeping it, and
 * asking for none yields none either way.
 */
#include <gtest/gtest.h>

#include "platform/render/RenderWindow.h"

namespace {

// The suite runs with SDL_VIDEODRIVER=offscreen, which draws through Mesa in software.
struct MultisamplingCase {
    const char* name;
    int asked;
    bool inSoftware;
    // Compared when the context really renders in software; on a GPU the test skips itself before
    // reaching the check.
    int expectedInSoftware;
};

class RenderWindowMultisampling : public ::testing::TestWithParam<MultisamplingCase> {};

TEST_P(RenderWindowMultisampling, SoftwareDriversGoWithoutUnlessTold) {
    RenderWindow window;
    RenderWindow::Options options;
    options.multisamples = GetParam().asked;
    options.multisampleInSoftware = GetParam().inSoftware;
    ASSERT_TRUE(window.Open(options)) << window.error();
    if (!window.softwareRendering())
        GTEST_SKIP() << "this context draws on a GPU";
    EXPECT_EQ(window.multisamples(), GetParam().expectedInSoftware);
    EXPECT_EQ(window.drawableSize(), glm::ivec2(options.width, options.height));
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderWindowMultisampling,
                         ::testing::Values(MultisamplingCase{"GameDefault", 4, false, 0},
                                           MultisamplingCase{"ToldToKeepIt", 4, true, 4},
                                           MultisamplingCase{"NoneAsked", 0, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

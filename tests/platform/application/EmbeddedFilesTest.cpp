/*
 * Checks that both fonts can be found by path among the embedded files.
 */
#include <gtest/gtest.h>

#include "platform/application/EmbeddedFiles.h"

TEST(EmbeddedFiles, FontsAreCompiledInWithTheirTrueTypeHeader) {
    for (const char* path : {"fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf"}) {
        auto bytes = EmbeddedFiles::Find(path);
        ASSERT_TRUE(bytes.has_value()) << path;
        ASSERT_GT(bytes->size(), 100000u) << path;
        // The length 4 is needed: without it the string would end at the leading zero byte.
        EXPECT_EQ(std::string(bytes->substr(0, 4)), std::string("\0\1\0\0", 4)) << path;
    }
    EXPECT_FALSE(EmbeddedFiles::Find("fonts/missing.ttf").has_value());
    EXPECT_EQ(EmbeddedFiles::List("fonts/").size(), 2u);
}

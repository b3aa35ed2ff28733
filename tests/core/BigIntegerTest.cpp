/*
 * Checks that whole numbers of any length survive the trip from text or 64-bit values to
 * BigInteger and back, and that they compare by value. Most expectations go through ToString, so a
 * fault there would show in the parsing and construction tests alike. Tables hold the cases, and
 * the traced text names the one that failed.
 */
#include <gtest/gtest.h>

#include <compare>
#include <cstdint>
#include <limits>
#include <string>

#include "core/BigInteger.h"

namespace {

// Unwraps a parse that must succeed. A failure is recorded against the text and zero is returned,
// so the calling test goes on instead of reading an empty optional.
BigInteger Parsed(const std::string& text) {
    const auto value = BigInteger::Parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(BigInteger());
}

}  // namespace

TEST(BigInteger, DefaultIsZero) {
    EXPECT_EQ(BigInteger().ToString(), "0");
    EXPECT_EQ(BigInteger(), BigInteger(uint64_t{0}));
    EXPECT_EQ(BigInteger(), BigInteger(int64_t{0}));
}

TEST(BigInteger, ConstructsFrom64BitValuesIncludingTheExtremes) {
    EXPECT_EQ(BigInteger(std::numeric_limits<uint64_t>::max()).ToString(), "18446744073709551615");
    EXPECT_EQ(BigInteger(std::numeric_limits<int64_t>::max()).ToString(), "9223372036854775807");
    // The magnitude 9223372036854775808 is one more than int64_t can hold, so negating the value
    // in its own type would overflow.
    EXPECT_EQ(BigInteger(std::numeric_limits<int64_t>::min()).ToString(), "-9223372036854775808");
    EXPECT_EQ(BigInteger(int64_t{-1}).ToString(), "-1");
    EXPECT_EQ(BigInteger(int64_t{42}), BigInteger(uint64_t{42}));
}

TEST(BigInteger, ParsesDecimalTextToItsPlainForm) {
    // 501 digits, far past any built-in integer, so a pass shows the digits are not squeezed
    // through one.
    const std::string huge = "7" + std::string(500, '3');
    const struct {
        std::string text;
        std::string plain;
    } cases[] = {
        {"0", "0"},
        {"7", "7"},
        {"007", "7"},
        {"000", "0"},
        {"-0", "0"},
        {"-00", "0"},
        {"-12", "-12"},
        {"-012", "-12"},
        {huge, huge},
        {"-" + huge, "-" + huge},
        {"18446744073709551616", "18446744073709551616"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Parsed(c.text).ToString(), c.plain);
    }
}

TEST(BigInteger, RejectsAnythingButAnOptionalMinusAndDigits) {
    for (const char* text :
         {"", "-", "--1", "+5", " 1", "1 ", "1.5", "1,000", "12a", "0x10", "1e5", "\xef\xbc\x91"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(BigInteger::Parse(text).has_value());
    }
}

TEST(BigInteger, ParsedTextEqualsConstructedValue) {
    EXPECT_EQ(Parsed("18446744073709551615"), BigInteger(std::numeric_limits<uint64_t>::max()));
    EXPECT_EQ(Parsed("-9223372036854775808"), BigInteger(std::numeric_limits<int64_t>::min()));
    EXPECT_EQ(Parsed("-0"), BigInteger());
}

TEST(BigInteger, OrdersBySignThenMagnitude) {
    // Pairs that plain text order gets wrong are included: "999" sorts after "1000" as text but is
    // less as a number, and among negatives the larger magnitude is the lesser, as with -30 and
    // -5.
    const struct {
        std::string a;
        std::string b;
        std::strong_ordering order;
    } cases[] = {
        {"-5", "3", std::strong_ordering::less},
        {"3", "-5", std::strong_ordering::greater},
        {"-5", "-3", std::strong_ordering::less},
        {"-30", "-5", std::strong_ordering::less},
        {"10", "9", std::strong_ordering::greater},
        {"999", "1000", std::strong_ordering::less},
        {"123", "124", std::strong_ordering::less},
        {"124", "123", std::strong_ordering::greater},
        {"0", "-0", std::strong_ordering::equal},
        {"-1", "0", std::strong_ordering::less},
        {"1" + std::string(400, '0'), "9" + std::string(399, '9'), std::strong_ordering::greater},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " vs " + c.b);
        const BigInteger a = Parsed(c.a);
        const BigInteger b = Parsed(c.b);
        EXPECT_EQ(a <=> b, c.order);
        // Equality is checked from the same table so that == and <=> cannot disagree.
        EXPECT_EQ(a == b, c.order == std::strong_ordering::equal);
    }
}

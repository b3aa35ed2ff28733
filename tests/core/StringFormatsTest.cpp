/*
 * Pins the exact text StringFormats gives for counts, cash amounts and times, mostly through
 * tables of input and expected string. Two styles must be kept apart: the compact form cuts
 * surplus digits and writes a decimal comma, while cash and small big-integer amounts are rounded
 * and write a decimal point. FormatBigInt takes hundredths, so its inputs are a hundred times the
 * units shown. The rows cluster around the edges where a suffix, a rounding or a range changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/BigInteger.h"
#include "core/StringFormats.h"

namespace {

constexpr uint64_t kLargestUlong = std::numeric_limits<uint64_t>::max();

struct UlongCase {
    uint64_t num;
    int32_t digits;
    std::string text;
};

struct BigCase {
    std::string hundredths;
    int32_t digits;
    std::string text;
};

// Text that does not parse is reported as a non-fatal failure and replaced by a default value, so
// the remaining rows still run and an empty optional is not dereferenced.
BigInteger Big(const std::string& decimal) {
    const auto value = BigInteger::Parse(decimal);
    EXPECT_TRUE(value.has_value()) << decimal;
    return value.value_or(BigInteger());
}

}  // namespace

// The count is 4 named suffixes plus 5 * 26 letter pairs, 134 in all. A pair sits at 4 + 26 *
// first letter + second letter, counting from a = 0: "ba" is 4 + 26 + 0 = 30 and "ez" is 4 + 104 +
// 25 = 133.
TEST(StringFormatsSufixes, HoldFourNamedSuffixesThenEveryLetterPairFromAaToEz) {
    const auto& sufixes = StringFormats::sufixes();
    // This one is fatal because the rows below index up to 133.
    ASSERT_EQ(sufixes.size(), 134u);
    const struct {
        size_t index;
        std::string sufix;
    } cases[] = {{0, "K"},  {1, "M"},   {2, "B"},   {3, "t"},   {4, "aa"},
                 {5, "ab"}, {29, "az"}, {30, "ba"}, {55, "bz"}, {133, "ez"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(sufixes[c.index], c.sufix);
    }
    // 130 strictly increasing lower-case pairs from "aa" to "ez" cover all 5 * 26 pairs: no gap, no repeat.
    for (size_t i = 4; i < sufixes.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(sufixes[i].size(), 2u);
        EXPECT_TRUE(std::all_of(sufixes[i].begin(), sufixes[i].end(),
                                [](char ch) { return ch >= 'a' && ch <= 'z'; }));
        // The first pair is skipped: its neighbour at index 3 is "t", which sorts after "aa".
        if (i > 4) {
            EXPECT_LT(sufixes[i - 1], sufixes[i]);
        }
    }
}

TEST(StringFormatsSufixes, ChineseTableHoldsTheSameEntries) {
    EXPECT_EQ(StringFormats::sufixesChinesse(), StringFormats::sufixes());
}

// The digit count covers the digits before and after the comma together, and the rest is cut, not
// rounded: 9999 gives 9,99K and 999999 stays 999K. Zeros at the end of the decimals go as well, so
// 1010 gives 1,01K but 1001 gives 1K.
TEST(StringFormatsCompact, WorkedExamplesWithThreeDigits) {
    // The suffix index is the number of full three-digit groups after the leading one, less one.
    // The largest uint64_t, 18446744073709551615, has six such groups, so it takes index 5, "ab".
    const UlongCase cases[] = {
        {0, 3, "0"},
        {999, 3, "999"},
        {1000, 3, "1K"},
        {1001, 3, "1K"},
        {1010, 3, "1,01K"},
        {1050, 3, "1,05K"},
        {1234, 3, "1,23K"},
        {1500, 3, "1,5K"},
        {9999, 3, "9,99K"},
        {10010, 3, "10K"},
        {10100, 3, "10,1K"},
        {12000, 3, "12K"},
        {12345, 3, "12,3K"},
        {100000, 3, "100K"},
        {123456, 3, "123K"},
        {999999, 3, "999K"},
        {1000000, 3, "1M"},
        {1234567, 3, "1,23M"},
        {20500000, 3, "20,5M"},
        {1000000000, 3, "1B"},
        {1234567890123, 3, "1,23t"},
        {1000000000000000, 3, "1aa"},
        {kLargestUlong, 3, "18,4ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.num);
        EXPECT_EQ(StringFormats::FormatUlong(c.num, c.digits), c.text);
    }
}

// When the leading group has more digits than asked for, the surplus turns into zeros instead of
// vanishing, so 987654 with one digit is 900K, not 9K. A number with no more digits than asked for
// is written out in full: 1234 with four digits has no suffix, while 12345 with four becomes
// 12,34K.
TEST(StringFormatsCompact, OtherDigitCountsKeepTheTrueMagnitude) {
    const UlongCase cases[] = {
        {12, 1, "12"},  // below 1000 there is no suffix to shorten with
        {999, 1, "999"},
        {1234, 1, "1K"},
        {12345, 1, "10K"},
        {987654, 1, "900K"},
        {1234, 2, "1,2K"},
        {1050, 2, "1K"},
        {123456, 2, "120K"},
        {1234, 4, "1234"},
        {12345, 4, "12,34K"},
        {1000000, 4, "1M"},
        {1234567, 4, "1,234M"},
        {123456789, 5, "123,45M"},
        {kLargestUlong, 19, "18,44674407370955161ab"},
        {kLargestUlong, 20, "18446744073709551615"},
        {kLargestUlong, 1000, "18446744073709551615"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.num) + " digits " + std::to_string(c.digits));
        EXPECT_EQ(StringFormats::FormatUlong(c.num, c.digits), c.text);
    }
}

TEST(StringFormatsCompact, DigitsBelowOneCountAsOne) {
    // The smallest int32_t is included because subtracting from it or negating it overflows, so it
    // must be raised to one before any arithmetic.
    for (int32_t digits : {0, -1, std::numeric_limits<int32_t>::min()}) {
        SCOPED_TRACE(digits);
        EXPECT_EQ(StringFormats::FormatUlong(9, digits), "9");
        EXPECT_EQ(StringFormats::FormatUlong(1234, digits), "1K");
        EXPECT_EQ(StringFormats::FormatUlong(kLargestUlong, digits), "10ab");
        EXPECT_EQ(StringFormats::FormatInt(-1234, digits), "-1K");
        // These are hundredths: 123456 stands for 1234 whole units, hence 1K.
        EXPECT_EQ(StringFormats::FormatBigInt(Big("123456"), digits), "1K");
    }
}

// The lowest int32_t has no positive counterpart in its own type. Its magnitude, 2147483648, has
// to be formed in a wider or unsigned type before it can be shortened to 2,14B.
TEST(StringFormatsFormatInt, MatchesTheCompactFormAndSignsNegativeValues) {
    const struct {
        int32_t num;
        std::string text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1K"},
        {9999, "9,99K"},
        {20500000, "20,5M"},
        {std::numeric_limits<int32_t>::max(), "2,14B"},
        {-1, "-1"},
        {-999, "-999"},
        {-1234, "-1,23K"},
        {-20500000, "-20,5M"},
        {std::numeric_limits<int32_t>::min(), "-2,14B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.num);
        EXPECT_EQ(StringFormats::FormatInt(c.num, 3), c.text);
    }
}

// Below 100 units the hundredths are rounded half up to one decimal, and a zero decimal is
// dropped: 44 is 0.44 and shows 0.4, 45 shows 0.5, and 95 is 0.95 and shows 1. Rounding may carry
// up to the next range, as 9995 is 99.95 and shows 100.
TEST(StringFormatsFormatBigInt, SmallValuesShowUnitsRoundedToOneDecimal) {
    const BigCase cases[] = {
        {"0", 3, "0"},       {"4", 3, "0"},       {"5", 3, "0.1"},     {"9", 3, "0.1"},
        {"40", 3, "0.4"},    {"44", 3, "0.4"},    {"45", 3, "0.5"},    {"95", 3, "1"},
        {"100", 3, "1"},     {"120", 3, "1.2"},   {"123", 3, "1.2"},   {"125", 3, "1.3"},
        {"1000", 3, "10"},   {"1200", 3, "12"},   {"1234", 3, "12.3"}, {"1235", 3, "12.4"},
        {"9949", 3, "99.5"}, {"9994", 3, "99.9"}, {"9995", 3, "100"},  {"9999", 3, "100"},
        {"0042", 3, "0.4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hundredths);
        EXPECT_EQ(StringFormats::FormatBigInt(Big(c.hundredths), c.digits), c.text);
    }
}

// From 10000 hundredths on, the last two digits are cut, so 99999 shows 999. The last suffix,
// index 133, stands for 10 to the power 3 * 134 = 402, which leaves room for three more digits,
// 405 in all. One more whole-unit digit switches to the exponent form: a 1 with 407 zeros is
// 10^407 hundredths, or 1e405 units.
TEST(StringFormatsFormatBigInt, LargerValuesUseTheCompactFormOfWholeUnits) {
    const std::string nines405 = std::string(405, '9');
    const BigCase cases[] = {
        {"10000", 3, "100"},
        {"99999", 3, "999"},
        {"100000", 3, "1K"},
        {"123456", 3, "1,23K"},
        {"12345678901", 3, "123M"},
        {"18446744073709551615", 3, "184aa"},
        {nines405 + "99", 3, "999ez"},  // 405 whole-unit digits: the last suffix
        {"1" + std::string(407, '0'), 3, "1e405"},
        {"12345" + std::string(403, '0'), 3, "1,23e405"},
        {"10500" + std::string(403, '0'), 3, "1,05e405"},
        {"5" + std::string(599, '0'), 3, "5e597"},
        {"98" + std::string(406, '0'), 1, "9e405"},
    };
    for (const auto& c : cases) {
        // Some inputs run to hundreds of digits, so the trace shows the first 20 and the length.
        SCOPED_TRACE(c.hundredths.substr(0, 20) + " (" + std::to_string(c.hundredths.size()) + " digits)");
        EXPECT_EQ(StringFormats::FormatBigInt(Big(c.hundredths), c.digits), c.text);
    }
}

// The sign depends on the text shown, not on the input: -4 hundredths round to 0 and lose it, -5
// round away from zero to -0.1. In the compact range the cut goes toward zero, so -12345 shows
// -123.
TEST(StringFormatsFormatBigInt, NegativeValuesAreSignedUnlessTheyShowAsZero) {
    const BigCase cases[] = {
        {"-4", 3, "0"},        {"-5", 3, "-0.1"},        {"-1234", 3, "-12.3"},
        {"-12345", 3, "-123"}, {"-123456", 3, "-1,23K"}, {"-1" + std::string(407, '0'), 3, "-1e405"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hundredths.substr(0, 20));
        EXPECT_EQ(StringFormats::FormatBigInt(Big(c.hundredths), c.digits), c.text);
    }
}

// The range is picked from the value before rounding, which is why 999999 shows 1000K and not 1M.
// Thousands have two decimals up to 99999 and one from 100000 on; the last range likewise has two
// below 10^16 and one from there. That range has no upper end, so the largest uint64_t shows
// 18446.7AA.
TEST(StringFormatsFormatCash, PicksTheRangeAndRoundsTheShownDecimalsHalfAwayFromZero) {
    // The half cases need care with floating point: 1.005 has no exact binary form and its nearest
    // double lies just below the half, so printing that double to two decimals would give 1.00
    // where 1.01K is expected.
    const struct {
        uint64_t value;
        std::string text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1K"},
        {1004, "1K"},
        {1005, "1.01K"},
        {1234, "1.23K"},
        {99994, "99.99K"},
        {99995, "100K"},
        {100000, "100K"},
        {100049, "100K"},
        {100050, "100.1K"},
        {150000, "150K"},
        {999999, "1000K"},
        {1000000, "1M"},
        {2500000, "2.5M"},
        {123456789, "123.5M"},
        {1000000000, "1B"},
        {15000000000, "15B"},
        {1000000000000, "1BB"},
        {12340000000000, "12.3BB"},
        {1234500000000000, "1.23AA"},
        {1235000000000000, "1.24AA"},
        {5000000000000000, "5AA"},
        {10000000000000000, "10AA"},
        {12345000000000000, "12.3AA"},
        {kLargestUlong, "18446.7AA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(StringFormats::FormatCash(c.value), c.text);
    }
}

// Fractions of a second are cut, so 59.9 shows 59. Without hours the whole hours are dropped, and
// 3661 s reads 01:01. With hours the field is at least two digits wide and grows when needed:
// 360000 s is 100 hours.
TEST(StringFormatsSecondsToTimeFormat, WritesMinutesSecondsAndOptionalHours) {
    const struct {
        float seconds;
        bool hrs;
        std::string text;
    } cases[] = {
        {0.0f, false, "00:00"},         {59.9f, false, "00:59"},
        {61.0f, false, "01:01"},        {599.0f, false, "09:59"},
        {600.0f, false, "10:00"},       {3600.0f, false, "00:00"},  // without hours the minutes never pass 59
        {3661.0f, false, "01:01"},      {0.99f, true, "00:00:00"},
        {3599.0f, true, "00:59:59"},    {3600.0f, true, "01:00:00"},
        {3661.0f, true, "01:01:01"},    {35999.0f, true, "09:59:59"},
        {36000.0f, true, "10:00:00"},   {86399.5f, true, "23:59:59"},
        {360000.0f, true, "100:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + (c.hrs ? " with hours" : ""));
        EXPECT_EQ(StringFormats::SecondsToTimeFormat(c.seconds, c.hrs), c.text);
    }
}

// Converting NaN, or a float beyond the integer's range, to an integer is undefined in C++, so the
// limits have to be applied first. Negative values and NaN end at zero, values that are too large
// at the biggest int64_t.
TEST(StringFormatsSecondsToTimeFormat, OutOfRangeInputsAreClampedInsteadOfOverflowing) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    EXPECT_EQ(StringFormats::SecondsToTimeFormat(-5.0f, false), "00:00");
    EXPECT_EQ(StringFormats::SecondsToTimeFormat(-3661.0f, true), "00:00:00");
    EXPECT_EQ(StringFormats::SecondsToTimeFormat(-kInfinity, true), "00:00:00");
    EXPECT_EQ(StringFormats::SecondsToTimeFormat(std::numeric_limits<float>::quiet_NaN(), true), "00:00:00");
    // The largest int64_t second count is 2562047788015215 h 30 min 7 s.
    EXPECT_EQ(StringFormats::SecondsToTimeFormat(kInfinity, true), "2562047788015215:30:07");
    // Clamped to the same largest count as infinity, then stripped of its hours, which leaves
    // 30:07.
    EXPECT_EQ(StringFormats::SecondsToTimeFormat(1e30f, false), "30:07");
}

// The count is an upper limit, and removal stops at the first other character: "a0b0" with a count
// of 4 loses one zero, because the b blocks the next. A count of zero or less removes nothing.
TEST(StringFormatsTrim, RemovesAtMostCountTrailingCopies) {
    const struct {
        std::string str;
        char ch;
        int32_t c;
        std::string trimmed;
    } cases[] = {
        {"1000", '0', 2, "10"}, {"1000", '0', 5, "1"},   {"1050", '0', 2, "105"}, {"000", '0', 3, ""},
        {"000", '0', 2, "0"},   {"", '0', 3, ""},        {"a..", '.', 1, "a."},   {"a0b0", '0', 4, "a0b"},
        {"abc", 'c', 0, "abc"}, {"abc", 'c', -1, "abc"}, {"abc", 'x', 3, "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.str + " count " + std::to_string(c.c));
        EXPECT_EQ(StringFormats::Trim(c.str, c.ch, c.c), c.trimmed);
    }
}

TEST(StringFormatsClock, ReadsUtcTimeLikeTheSystemClock) {
    using namespace std::chrono;
    constexpr int64_t kToleranceMs = 60'000;  // generous: only a wrong unit, epoch or time zone can miss it
    const int64_t referenceMs = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // Time passes between the two readings, so they are compared by distance and not for equality.
    EXPECT_LE(std::llabs(StringFormats::GerCurrentUtcUnixTimestamp() - referenceMs), kToleranceMs);
    const auto gap = StringFormats::GetCurrentUtcDateTime() - system_clock::now();
    EXPECT_LE(std::llabs(duration_cast<milliseconds>(gap).count()), kToleranceMs);
}

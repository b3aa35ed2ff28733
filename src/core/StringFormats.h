#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

class BigInteger;

// Stateless text formatters for amounts, prices, damage numbers and clocks, plus two UTC clock readers.
//
// The compact form keeps `digits` significant digits, truncates (never rounds), uses "," as the decimal
// mark and a suffix per power of a thousand: 1234 -> "1,23K", 20500000 -> "20,5M". Numbers below 1000 and
// numbers of at most `digits` digits are shown in full. A `digits` below 1 counts as 1.
//
// The money and hundredths formatters use the invariant culture: "." as the decimal mark, rounding half
// away from zero on the exact decimal value.
class StringFormats {
  public:
    static constexpr size_t kSufixCount = 134;
    using SufixTable = std::array<std::string, kSufixCount>;

    StringFormats() = delete;

    // Entry i is the suffix for 1000^(i + 1): "K", "M", "B", "t", then "aa", "ab", ... "ez". Built once, on
    // first use.
    static const SufixTable& sufixes();
    // The same entries as `sufixes`; no formatter reads it.
    static const SufixTable& sufixesChinesse();

    // A negative value gets a leading "-" in front of the compact form of its magnitude.
    static std::string FormatInt(int32_t num, int32_t digits);
    static std::string FormatUlong(uint64_t num, int32_t digits);
    // `num` holds hundredths. Below 10000 hundredths: the value in units with at most one decimal
    // (5 -> "0.1", 1234 -> "12.3", 100 -> "1"); otherwise the compact form of the whole units. Values
    // with 406 or more whole-unit digits use "e" notation ("1,23e405"). Negative values as in FormatInt.
    static std::string FormatBigInt(const BigInteger& num, int32_t digits);
    // 999 -> "999", 1234 -> "1.23K", 123456789 -> "123.5M", 1000000000000 -> "1BB", 5e15 -> "5AA".
    static std::string FormatCash(uint64_t Value);
    // "mm:ss", or "hh:mm:ss" when `hrs` (hours get as many digits as they need). The fraction is cut off;
    // negative and not-a-number inputs count as 0, and inputs beyond the int64_t range as its largest value.
    static std::string SecondsToTimeFormat(float seconds, bool hrs);

    // Milliseconds since 1970-01-01 00:00:00 UTC, fraction cut off.
    static int64_t GerCurrentUtcUnixTimestamp();
    // The current moment; std::chrono::system_clock counts Unix time, which is UTC.
    static std::chrono::system_clock::time_point GetCurrentUtcDateTime();

    // `str` without at most `c` trailing copies of `ch`; `c` <= 0 returns `str` unchanged.
    static std::string Trim(std::string str, char ch, int32_t c);
};

/*
 * Converts a moment to fixed-width local date text and back. Format splits the moment into whole
 * seconds and 100 ns ticks, and takes the local fields and offset from the C library. Parse reads
 * each field at its fixed position through helpers that report a mismatch as an empty or false
 * result, then subtracts the written offset, so its result does not depend on the machine's time
 * zone.
 */
#include "platform/time/RoundTripDate.h"

#include <cstdio>
#include <ctime>

namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;  // the text's 100 ns steps

constexpr size_t kDateTimeLength = 27;  // "YYYY-MM-DDTHH:MM:SS.fffffff"
constexpr int kLongestOffsetHours = 14;

// The unsigned decimal number of exactly `digits` digits at `at` in `text`.
std::optional<int64_t> Digits(std::string_view text, size_t at, size_t digits) {
    // A field that runs past the end fails here, so short text is rejected before any character is
    // read.
    if (at + digits > text.size())
        return std::nullopt;
    int64_t value = 0;
    for (size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool HasAt(std::string_view text, size_t at, char expected) {
    return at < text.size() && text[at] == expected;
}

// The offset from UTC of the text's end ("Z", "+05:30", "-01:00"), or nothing.
std::optional<std::chrono::minutes> Offset(std::string_view suffix) {
    if (suffix == "Z")
        return std::chrono::minutes(0);
    if (suffix.size() != 6 || (suffix[0] != '+' && suffix[0] != '-') || suffix[3] != ':')
        return std::nullopt;
    const auto hours = Digits(suffix, 1, 2);
    const auto minutes = Digits(suffix, 4, 2);
    if (!hours || !minutes || *hours > kLongestOffsetHours || *minutes > 59)
        return std::nullopt;
    const std::chrono::minutes offset(*hours * 60 + *minutes);
    return suffix[0] == '-' ? -offset : offset;
}

}  // namespace

std::string RoundTripDate::Format(WallClock::TimePoint moment) {
    // Rounding down, not toward zero, keeps the fraction non-negative before 1970: half a second
    // before the epoch becomes second -1 plus 5,000,000 ticks.
    const auto ticks = std::chrono::floor<Ticks>(moment.time_since_epoch());
    const auto seconds = std::chrono::floor<std::chrono::seconds>(ticks);
    const std::time_t whole = seconds.count();
    std::tm local{};
    localtime_r(&whole, &local);
    // The sign is split off so that it is printed once: -90 minutes gives '-', 90 / 60 = 1 and 90
    // % 60 = 30, hence "-01:30".
    const long offsetMinutes = local.tm_gmtoff / 60;
    const long offset = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%c%02ld:%02ld",
                  local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                  local.tm_sec, static_cast<long long>((ticks - seconds).count()),
                  offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    return text;
}

std::optional<WallClock::TimePoint> RoundTripDate::Parse(std::string_view text) {
    const auto year = Digits(text, 0, 4);
    const auto month = Digits(text, 5, 2);
    const auto day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2);
    const auto minute = Digits(text, 14, 2);
    const auto second = Digits(text, 17, 2);
    const auto fraction = Digits(text, 20, 7);
    const bool separated = HasAt(text, 4, '-') && HasAt(text, 7, '-') && HasAt(text, 10, 'T') &&
                           HasAt(text, 13, ':') && HasAt(text, 16, ':') && HasAt(text, 19, '.');
    if (!year || !month || !day || !hour || !minute || !second || !fraction || !separated)
        return std::nullopt;
    // The seven fraction digits end at position 27, so once they have parsed, this substr cannot
    // start past the end. Text without an offset leaves an empty suffix, which Offset rejects.
    const auto offset = Offset(text.substr(kDateTimeLength));
    const std::chrono::year_month_day date{std::chrono::year(static_cast<int>(*year)),
                                           std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    // Digits only proves that the fields are numeric; date.ok() rejects days such as February 30,
    // and a leap second written as 60 is refused.
    if (!offset || !date.ok() || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    const auto local = std::chrono::sys_days(date).time_since_epoch() + std::chrono::hours(*hour) +
                       std::chrono::minutes(*minute) + std::chrono::seconds(*second) + Ticks(*fraction);
    // Local time is UTC plus the offset, so 14:05 with +01:00 becomes 13:05 UTC.
    return WallClock::TimePoint(std::chrono::duration_cast<WallClock::Duration>(local - *offset));
}

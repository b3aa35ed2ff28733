/*
 * Reads a drag from text by splitting it into ever smaller pairs, and tells where the pointer is
 * at a given time. A part that fails to parse makes the whole drag fail.
 */
#include "app/ScreenshotDrag.h"

#include <charconv>
#include <cmath>

namespace {

std::optional<double> Number(std::string_view text) {
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number, so "12px" fails. from_chars also accepts "inf" and "nan",
    // hence the finite check.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Splits "A<separator>B" at the only separator.
std::optional<std::pair<std::string_view, std::string_view>> Split(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos || text.find(separator, at + 1) != std::string_view::npos)
        return std::nullopt;
    return std::make_pair(text.substr(0, at), text.substr(at + 1));
}

std::optional<glm::vec2> Point(std::string_view text) {
    const auto parts = Split(text, ',');
    if (!parts)
        return std::nullopt;
    const auto x = Number(parts->first);
    const auto y = Number(parts->second);
    if (!x || !y)
        return std::nullopt;
    return glm::vec2(static_cast<float>(*x), static_cast<float>(*y));
}

}  // namespace

std::optional<ScreenshotDrag> ScreenshotDrag::Parse(std::string_view text) {
    const auto pathAndTimes = Split(text, '@');
    if (!pathAndTimes)
        return std::nullopt;
    const auto points = Split(pathAndTimes->first, ':');
    // The dash may appear only once, so times such as "1e-3" are refused; coordinates may still be
    // negative.
    const auto times = Split(pathAndTimes->second, '-');
    if (!points || !times)
        return std::nullopt;
    const auto from = Point(points->first);
    const auto to = Point(points->second);
    const auto start = Number(times->first);
    const auto end = Number(times->second);
    if (!from || !to || !start || !end || *start < 0.0 || *end < *start)
        return std::nullopt;
    return ScreenshotDrag{*from, *to, *start, *end};
}

std::optional<glm::vec2> ScreenshotDrag::PositionAt(double seconds) const {
    // The end is excluded, so of two drags over 1-2 and 2-3 only the second holds at 2. A drag
    // with equal start and end never holds, which also keeps the division below from being by
    // zero.
    if (seconds < start || seconds >= end)
        return std::nullopt;
    // Halfway through the time is halfway along the path: from 100 to 300 over 1-3 s, x is 200 at
    // 2 s.
    const float along = static_cast<float>((seconds - start) / (end - start));
    return from + (to - from) * along;
}

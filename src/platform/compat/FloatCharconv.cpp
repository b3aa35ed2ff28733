/*
 * Writes and reads floating-point numbers by way of the C library's snprintf, strtof and strtod.
 * Writing searches for the fewest digits that survive a round trip, then picks between two
 * notations; reading parses a terminated copy and maps the end position back to the caller's
 * range. The overloads at the end only forward to the shared templates.
 */
#include "platform/compat/FloatCharconv.h"

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

template <class Number>
Number ReadBack(const char* text);

// Reading back at the value's own precision keeps float text short: 0.1f stops at 1e-01, which
// read as a double would not equal it.
template <>
float ReadBack<float>(const char* text) {
    return std::strtof(text, nullptr);
}

template <>
double ReadBack<double>(const char* text) {
    return std::strtod(text, nullptr);
}

// The fewest significant digits that read back as `value`, written in scientific notation.
template <class Number>
std::string ShortestScientific(Number value) {
    char text[40];
    for (int digits = 1;; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
        // Seventeen significant digits identify any finite double, so the loop ends there at the
        // latest.
        if (digits == 17 || ReadBack<Number>(text) == value)
            return text;
    }
}

// As the standard's to_chars without a format: the shorter of the scientific and the fixed notation
// with the fewest digits that read back the same, the fixed one on a tie.
template <class Number>
std::to_chars_result ShortestText(char* first, char* last, Number value) {
    std::string text;
    // Infinities and NaN have no exponent to find, so they must not reach the parsing below.
    if (!std::isfinite(value)) {
        text = std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    } else {
        text = ShortestScientific(value);
        const size_t exponentAt = text.find('e');
        const int exponent = std::atoi(text.c_str() + exponentAt + 1);
        const size_t point = text.find('.');
        // Counts the digit before the point plus those after it: 1.25e+02 has the point at 1 and
        // the e at 4, giving 3. Without a point there is one digit.
        const int significant = static_cast<int>(point == std::string::npos ? 1 : exponentAt - point);
        // Room for the longest cases: 309 whole digits for the largest doubles, or over 320
        // decimals for the smallest.
        char fixed[400];
        // Keeps just the digits found above: 1.25e+02 needs 3 - 1 - 2 = 0 decimals and becomes
        // 125. 1e-03 needs 3 and becomes 0.001, a tie at five characters that goes to fixed, while
        // 1e+05 beats 100000.
        std::snprintf(fixed, sizeof fixed, "%.*f", std::max(0, significant - 1 - exponent),
                      static_cast<double>(value));
        if (std::strlen(fixed) <= text.size())
            text = fixed;
    }
    // Checked before copying, so a range that is too short is left untouched. No terminator is
    // written on success.
    if (static_cast<std::ptrdiff_t>(text.size()) > last - first)
        return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

template <class Number>
std::from_chars_result ReadNumber(const char* first, const char* last, Number& value) {
    // strtof and strtod would skip leading spaces and take a plus sign, so both are refused here.
    if (first == last || *first == '+' || std::isspace(static_cast<unsigned char>(*first)))
        return {first, std::errc::invalid_argument};
    // The range need not end in a null character, which the C functions need in order to stop.
    const std::string text(first, last);
    char* end = nullptr;
    // The C functions set errno on a range error but do not clear it on success, so an old ERANGE
    // would be mistaken for a new one.
    errno = 0;
    // A float is parsed by strtof so that the text is rounded once, not first to double and then
    // to float.
    const Number read = sizeof(Number) == sizeof(float)
                            ? std::strtof(text.c_str(), &end)
                            : static_cast<Number>(std::strtod(text.c_str(), &end));
    if (end == text.c_str())
        return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    // The caller's value stays unchanged, but the returned pointer is already past the number.
    if (errno == ERANGE)
        return {stop, std::errc::result_out_of_range};
    value = read;
    return {stop, std::errc()};
}

}  // namespace

namespace std {
to_chars_result to_chars(char* first, char* last, float value) {
    return ShortestText(first, last, value);
}
to_chars_result to_chars(char* first, char* last, double value) {
    return ShortestText(first, last, value);
}
from_chars_result from_chars(const char* first, const char* last, float& value) {
    return ReadNumber(first, last, value);
}
from_chars_result from_chars(const char* first, const char* last, double& value) {
    return ReadNumber(first, last, value);
}
}  // namespace std
#endif

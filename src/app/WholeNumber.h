#pragma once

#include <charconv>
#include <optional>
#include <string>

// The whole of `text` as a number of type T, or nothing: no sign for an unsigned type, no leading
// space, nothing after the number, nothing out of the type's range.
template <typename T>
std::optional<T> WholeNumber(const std::string& text) {
    T number{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

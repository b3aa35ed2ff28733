#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The member names of an enumeration whose values run from 0, in value order, for saved keys and
// content: a value's name (its decimal number when it has none) and the value of a name.
template <class E, size_t N>
struct EnumNames {
    std::array<std::string_view, N> names;

    std::string Name(E value) const {
        const auto number = static_cast<int64_t>(value);
        if (number < 0 || number >= static_cast<int64_t>(N))
            return std::to_string(number);
        return std::string(names[static_cast<size_t>(number)]);
    }

    // Exactly this name (case matters), or nothing.
    std::optional<E> FromName(std::string_view name) const {
        for (size_t i = 0; i < N; ++i) {
            if (names[i] == name)
                return static_cast<E>(i);
        }
        return std::nullopt;
    }

    std::optional<E> FromValue(int64_t value) const {
        if (value < 0 || value >= static_cast<int64_t>(N))
            return std::nullopt;
        return static_cast<E>(value);
    }
};

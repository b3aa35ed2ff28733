#include "loot/MinMaxSliderInt.h"

#include <limits>

#include "platform/math/Random.h"

namespace {
constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();

// Every 32-bit value alike, from two 16-bit halves: the one span that no exclusive int bound can hold.
int32_t AnyInt32() {
    const auto high = static_cast<uint32_t>(Random::Range(0, 1 << 16));
    const auto low = static_cast<uint32_t>(Random::Range(0, 1 << 16));
    return static_cast<int32_t>(high << 16 | low);
}
}  // namespace

int32_t MinMaxSliderInt::getRandomValue() const {
    // The draw is [minVal, maxVal + 1); at the top of the int range the bound is moved down by one
    // instead, so that maxVal + 1 never overflows.
    if (maxVal < kHighest)
        return Random::Range(minVal, maxVal + 1);
    if (minVal > kLowest)
        return Random::Range(minVal - 1, maxVal) + 1;
    return AnyInt32();
}

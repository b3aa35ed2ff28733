#include "platform/math/Random.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <glm/vec4.hpp>

namespace {

using State = std::array<uint64_t, 4>;

constexpr uint64_t SplitMix64(uint64_t& counter) {
    uint64_t z = (counter += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

constexpr State StateFromSeed(uint64_t seed) {
    State state{};
    for (uint64_t& word : state) {
        word = SplitMix64(seed);
    }
    return state;
}

constinit State state = StateFromSeed(0);

uint64_t NextBits() {
    const uint64_t result = std::rotl(state[1] * 5, 7) * 9;
    const uint64_t shifted = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= shifted;
    state[3] = std::rotl(state[3], 45);
    return result;
}

// Squared length by explicit fused multiply-adds, so that the result (and with it every accept or reject
// below) does not depend on whether the compiler fuses multiply-adds for the target CPU.
template <class Vector>
float SquaredLength(const Vector& vector) {
    float sum = 0.0f;
    for (int i = 0; i < Vector::length(); ++i) {
        sum = std::fma(vector[i], vector[i], sum);
    }
    return sum;
}

// Draws points of the cube [-1, 1]^n until one lies in the unit ball no closer to the centre than
// sqrt(minSquaredLength); the draw is uniform over that part of the ball.
template <class Vector>
Vector PointInBall(float minSquaredLength) {
    for (;;) {
        Vector point;
        for (int i = 0; i < Vector::length(); ++i) {
            point[i] = Random::Range(-1.0f, 1.0f);
        }
        const float squaredLength = SquaredLength(point);
        if (squaredLength <= 1.0f && squaredLength >= minSquaredLength) {
            return point;
        }
    }
}

// Directions come from ball points kept away from the centre, where rounding would bend them.
template <class Vector>
Vector UnitDirection() {
    const Vector point = PointInBall<Vector>(1e-4f);
    return point / std::sqrt(SquaredLength(point));
}

}  // namespace

void Random::InitState(uint64_t seed) {
    state = StateFromSeed(seed);
}

float Random::Range(float min, float max) {
    const float unit = value();
    // Exactly min at 0 and exactly max at 1; the fma keeps the blend the same with or without FMA units.
    const float blended = std::fma(unit, max, (1.0f - unit) * min);
    return std::clamp(blended, std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Draws below 2^64 mod span would make the low results slightly likelier; they are drawn again.
    const uint64_t biasedBelow = (0 - span) % span;
    uint64_t bits = NextBits();
    while (bits < biasedBelow) {
        bits = NextBits();
    }
    return static_cast<int>(min + static_cast<int64_t>(bits % span));
}

float Random::value() {
    return ValueFromBits(NextBits());
}

float Random::ValueFromBits(uint64_t bits) {
    constexpr float kLargestTop24 = 16777215.0f;  // 2^24 - 1, exact in a float
    return static_cast<float>(bits >> 40) / kLargestTop24;
}

glm::vec2 Random::insideUnitCircle() {
    return PointInBall<glm::vec2>(0.0f);
}

glm::vec3 Random::insideUnitSphere() {
    return PointInBall<glm::vec3>(0.0f);
}

glm::vec3 Random::onUnitSphere() {
    return UnitDirection<glm::vec3>();
}

glm::quat Random::rotationUniform() {
    const glm::vec4 unit = UnitDirection<glm::vec4>();
    return glm::quat(unit.w, unit.x, unit.y, unit.z);
}

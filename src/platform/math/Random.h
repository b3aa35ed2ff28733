#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// The one random generator of the game: xoshiro256** seeded through splitmix64. For a given seed the
// sequence of draws is the same on every run and every platform, because the generator and the mappings
// to ranges are our own, integer draws are exact and float draws use only correctly rounded operations.
// Until InitState is called the generator is seeded with 0.
class Random {
  public:
    static void InitState(uint64_t seed);

    // Uniform in [min, max] in 2^24 even steps, both ends possible; the order of the bounds does not
    // matter.
    static float Range(float min, float max);
    // Uniform integer in [min, maxExclusive); min when maxExclusive <= min.
    static int Range(int min, int maxExclusive);
    // Uniform in [0, 1], both ends possible.
    static float value();

    // Uniform points in the unit disc and in the unit ball, boundary included.
    static glm::vec2 insideUnitCircle();
    static glm::vec3 insideUnitSphere();
    // A uniformly random unit direction.
    static glm::vec3 onUnitSphere();
    // A uniformly random orientation.
    static glm::quat rotationUniform();

    // How value() maps 64 random bits onto [0, 1]: the top 24 bits, evenly, 0 to 0 and all ones to 1.
    static float ValueFromBits(uint64_t bits);
};

#pragma once

#include <cstdint>

// An integer range with a uniform random draw, both ends included.
class MinMaxSliderInt {
  public:
    int32_t minVal = 0;
    int32_t maxVal = 0;

    // A value from minVal to maxVal; minVal when maxVal is below it.
    int32_t getRandomValue() const;
};

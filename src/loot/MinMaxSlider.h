#pragma once

// A float range with a uniform random draw, both ends included.
class MinMaxSlider {
  public:
    float minVal = 0.0f;
    float maxVal = 0.0f;

    float getRandomValue() const;
};

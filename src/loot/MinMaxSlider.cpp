#include "loot/MinMaxSlider.h"

#include "platform/Random.h"

float MinMaxSlider::getRandomValue() const {
    return Random::Range(minVal, maxVal);
}

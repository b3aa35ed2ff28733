/*
 * Draws the random value by handing both bounds to Random::Range.
 */
#include "loot/MinMaxSlider.h"

#include "platform/math/Random.h"

float MinMaxSlider::getRandomValue() const {
    return Random::Range(minVal, maxVal);
}

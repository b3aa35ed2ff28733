#pragma once

#include "loot/MinMaxSlider.h"

// How a drop scatters its loot objects.
struct DropLootSettings {
    // World units from the drop's start to each object's landing point, drawn per object.
    MinMaxSlider dropDisttanceRange;
    // Seconds of each object's flight, drawn per object.
    MinMaxSlider dropTimeRange;
    // Degrees: the full width of the fan the objects scatter in.
    float maxAngle = 360.0f;
    // Degrees: the fan's middle direction, world forward turned about the up axis.
    float angleRotation = 0.0f;
};

#pragma once

#include <string>

#include "platform/math/AnimationCurve.h"
#include "platform/math/BezierPath.h"
#include "platform/objects/Component.h"

// The flight of a spawn point: a path from outside the room onto its floor, flown in `spawnTime`
// seconds with the progress `spawnCurve` gives over the elapsed share of that time.
class SpawnSettings : public Component {
  public:
    BezierPath bezierCurve;  // in world space
    AnimationCurve spawnCurve{{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}};
    float spawnTime = 1.0f;  // above 0
    std::string animKey;     // animation trigger fired as the flight starts; empty for none
};

#pragma once

#include "components/DistanceFade.h"
#include "loot/MinMaxSlider.h"
#include "platform/objects/Component.h"
#include "platform/objects/WeakRef.h"

// Base of the visuals driven by the character's distance to a point, every frame. Inside
// `distanceRange` the value applied is the distance's fraction of the range (0 at its near end, 1 at its
// far end); on leaving the range the value at that edge (`valueRange.minVal` near, `maxVal` far) is
// applied once, and nothing more until the character is inside the range again (see DistanceFade).
class PlayerDistanceVisual : public Component {
  public:
    WeakRef<GameObject> myTargetTransform;  // the point measured from; this object when empty
    MinMaxSlider distanceRange{0.0f, 1.0f};
    MinMaxSlider valueRange{0.0f, 1.0f};
    DistanceFade fade;  // latched while the character is out of range

    void Update() override;

  protected:
    virtual void ApplyValue(float value) = 0;
};

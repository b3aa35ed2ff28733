#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/objects/Component.h"

class UIRect;

// A quick swell and settle of its object's size, the shared way of saying "this just changed" (a bag
// bar that grew, a drop area taking a payment, a banner arriving). Punch(strength) grows the object by
// `strength` of its resting size and eases back over `duration` seconds of unscaled time; a punch during
// a punch starts again from the resting size. Under a canvas it scales the UIRect about its pivot,
// elsewhere the transform's local scale. Hiding the object puts it back at rest.
class ScalePunch : public Component {
  public:
    float duration = 0.22f;

    void Punch(float strength);
    // The size factor `seconds` into a punch of `strength`: up at once, back to 1 at `duration`.
    float FactorAt(float seconds, float strength) const;

    void Awake() override;
    void OnDisable() override;

  private:
    Routine PunchRoutine(float strength);
    void ApplyFactor(float factor);

    UIRect* rect_ = nullptr;
    glm::vec3 restingScale_{1.0f};
    glm::vec2 restingRectScale_{1.0f};
};

#pragma once

#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/math/AnimationCurve.h"
#include "platform/objects/Component.h"

// Moves, turns and scales its object by a fixed offset from its start-up pose, each channel over its
// own time along its own curve (unclamped, so a curve may overshoot). Content starts it through an event
// list: BeginChangeTransform to animate, SetChangedTransform to jump, ResetToStartTransform to go back.
class TransformChangeWithTimeAction : public Component {
  public:
    bool updatePosition = false;
    bool useCurrentPos = false;  // start the move from where the object is instead of its start-up place
    glm::vec3 additivePositionValue{0.0f};
    float posChangeTime = 1.0f;
    AnimationCurve posChangeCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    bool updateRotation = false;
    glm::vec3 additiveRotationValue{0.0f};  // Euler degrees, in the object's own frame
    float rotChangeTime = 1.0f;
    AnimationCurve rotChangeCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    bool updateScale = false;
    glm::vec3 additiveScaleValue{0.0f};
    float scaleChangeTime = 1.0f;
    AnimationCurve scaleChangeCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    // The local pose recorded at start-up.
    glm::vec3 startPos{0.0f};
    glm::quat startRot{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 startScale{1.0f};

    void Awake() override;

    // Starts one routine per enabled channel; a second call runs a second set beside the first.
    void BeginChangeTransform();
    void ResetToStartTransform();
    void SetChangedTransform();

  private:
    // Steps `apply` with the curve's value at the elapsed fraction of `duration`, once per frame, the
    // first step at once; ends at the first step that finds the time used up, without a further write.
    static Routine ChangeOverTime(float duration, const AnimationCurve& curve,
                                  std::function<void(float)> apply);
};

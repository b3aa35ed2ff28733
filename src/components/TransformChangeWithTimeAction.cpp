/*
 * Awake records the local pose that the animated changes and the reset are based on.
 * BeginChangeTransform gives each enabled channel its own ChangeOverTime coroutine, which differs
 * only in the setter passed as a lambda. The channels therefore run and finish independently, and
 * disabled ones are left untouched by all three entry points.
 */
#include "components/TransformChangeWithTimeAction.h"

#include "platform/math/MathUtil.h"
#include "platform/time/Time.h"

void TransformChangeWithTimeAction::Awake() {
    startPos = transform().localPosition();
    startRot = transform().localRotation();
    startScale = transform().localScale();
}

void TransformChangeWithTimeAction::BeginChangeTransform() {
    Transform& moved = transform();
    if (updatePosition) {
        // With useCurrentPos, finished moves add up: an offset of 1 on a linear curve ends at 1,
        // then at 2. Without it, each move starts again from startPos.
        const glm::vec3 from = useCurrentPos ? moved.localPosition() : startPos;
        const glm::vec3 to = from + additivePositionValue;
        // The end points are captured by value because the coroutine outlives this call.
        StartCoroutine(ChangeOverTime(posChangeTime, posChangeCurve, [&moved, from, to](float value) {
            moved.SetLocalPosition(MathUtil::LerpUnclamped(from, to, value));
        }));
    }
    if (updateRotation) {
        const glm::quat from = startRot;
        // Multiplying on the right makes the added turn relative to the object's own starting
        // axes.
        const glm::quat to = startRot * MathUtil::Euler(additiveRotationValue);
        StartCoroutine(ChangeOverTime(rotChangeTime, rotChangeCurve, [&moved, from, to](float value) {
            moved.SetLocalRotation(MathUtil::SlerpUnclamped(from, to, value));
        }));
    }
    if (updateScale) {
        const glm::vec3 from = startScale;
        const glm::vec3 to = startScale + additiveScaleValue;
        StartCoroutine(ChangeOverTime(scaleChangeTime, scaleChangeCurve, [&moved, from, to](float value) {
            moved.SetLocalScale(MathUtil::LerpUnclamped(from, to, value));
        }));
    }
}

void TransformChangeWithTimeAction::ResetToStartTransform() {
    if (updatePosition)
        transform().SetLocalPosition(startPos);
    if (updateRotation)
        transform().SetLocalRotation(startRot);
    if (updateScale)
        transform().SetLocalScale(startScale);
}

void TransformChangeWithTimeAction::SetChangedTransform() {
    Transform& moved = transform();
    // Offsets the current pose rather than the recorded one, so repeated calls accumulate in every
    // enabled channel.
    if (updatePosition)
        moved.SetLocalPosition(moved.localPosition() + additivePositionValue);
    if (updateRotation)
        moved.SetLocalRotation(moved.localRotation() * MathUtil::Euler(additiveRotationValue));
    if (updateScale)
        moved.SetLocalScale(moved.localScale() + additiveScaleValue);
}

// The curve is held by reference and must outlive the coroutine, which the component's own fields
// do while it exists; apply is copied into the coroutine.
Routine TransformChangeWithTimeAction::ChangeOverTime(float duration, const AnimationCurve& curve,
                                                      std::function<void(float)> apply) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        // Time is added before sampling, so the first write already shows progress, and the last
        // may pass a fraction above 1: with a duration of 1 and 0.3 s frames, 0.3, 0.6, 0.9, 1.2.
        // A zero duration writes nothing.
        elapsed += Time::deltaTime();
        apply(curve.Evaluate(elapsed / duration));
        co_await NextFrame();
    }
}

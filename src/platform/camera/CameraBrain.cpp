/*
 * Each late update picks the live virtual camera, restarts the blend if the pick differs from the
 * last one, advances the blend clock and writes the resulting pose to the transform and the Camera
 * component. The pose last applied is kept, so a cut-short blend can carry on from it and the view
 * holds still while there is no camera to show.
 */
#include "platform/camera/CameraBrain.h"

#include <cmath>

#include "platform/math/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/FieldPanel.h"

namespace {

// Flat at both ends: a quarter of the way through a blend gives 0.25 * 0.25 * 2.5, about 0.16.
float EaseInOut(float t) {
    const float x = MathUtil::Clamp01(t);
    return x * x * (3.0f - 2.0f * x);
}

}  // namespace

float CameraBrain::blendWeight() const {
    return isBlending() ? EaseInOut(blendElapsed_ / blendDuration_) : 1.0f;
}

void CameraBrain::LateUpdate() {
    VirtualCamera* chosen = VirtualCamera::Chosen(gameObject->scene());
    if (!chosen) {
        // Forgetting the camera makes the next one found count as a switch, which blends from the
        // held pose.
        active_ = nullptr;
        return;
    }
    if (chosen != active_.get())
        SwitchTo(chosen);
    blendElapsed_ += Time::deltaTime();
    const VirtualCamera::Pose target = chosen->CurrentPose();
    Apply(isBlending() ? Blend(BlendSource(), target) : target);
}

void CameraBrain::SwitchTo(VirtualCamera* chosen) {
    // Must be read before active_ and the blend clock change below. Mid-blend there is no single
    // camera to follow, so the blend starts from the fixed pose_ instead.
    const bool wasSettled = active_ && !isBlending();
    blendFrom_ = wasSettled ? active_.get() : nullptr;
    blendFromPose_ = pose_;
    active_ = chosen;
    blendElapsed_ = 0.0f;
    // Before any pose has been applied there is nothing to blend from, so the first camera cuts in
    // at once.
    const bool blends = posed_ && std::isfinite(defaultBlendTime) && defaultBlendTime > 0.0f;
    blendDuration_ = blends ? defaultBlendTime : 0.0f;
}

VirtualCamera::Pose CameraBrain::BlendSource() {
    // Refreshing the stored pose while the old camera is live means that, once it goes, the blend
    // continues from its last known place.
    if (VirtualCamera* left = blendFrom_.get(); left && left->isLive())
        blendFromPose_ = left->CurrentPose();
    return blendFromPose_;
}

VirtualCamera::Pose CameraBrain::Blend(const VirtualCamera::Pose& from, const VirtualCamera::Pose& to) const {
    const float weight = blendWeight();
    return {MathUtil::Lerp(from.position, to.position, weight),
            MathUtil::Slerp(from.rotation, to.rotation, weight),
            MathUtil::Lerp(from.fieldOfView, to.fieldOfView, weight)};
}

void CameraBrain::Apply(const VirtualCamera::Pose& pose) {
    pose_ = pose;
    posed_ = true;
    transform().SetPositionAndRotation(pose.position, pose.rotation);
    if (Camera* camera = GetComponent<Camera>())
        camera->fieldOfView = pose.fieldOfView;
}

void CameraBrain::Inspect(FieldPanel& inspector) {
    inspector.Float("default blend time", defaultBlendTime);
    const VirtualCamera* shown = activeCamera();
    inspector.Note("showing", shown ? shown->gameObject->name : "nothing");
}

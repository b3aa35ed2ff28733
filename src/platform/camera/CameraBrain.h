#pragma once

#include "platform/camera/VirtualCamera.h"
#include "platform/objects/Component.h"
#include "platform/objects/ExecutionOrders.h"
#include "platform/objects/WeakRef.h"

// Sits on the main camera and, after everything else has moved in the frame, gives it the pose and the
// field of view of the chosen virtual camera (VirtualCamera::Chosen). When the choice changes it blends
// from where the view is to the new camera over `defaultBlendTime` seconds, easing in and out; a blend
// interrupted by another change starts from the pose reached so far. With no live virtual camera the
// view stays where it is.
class CameraBrain : public Component {
  public:
    float defaultBlendTime = 2.0f;

    VirtualCamera* activeCamera() const { return active_.get(); }
    bool isBlending() const { return active_ && blendElapsed_ < blendDuration_; }
    // Eased share of the active camera in the view, 0 to 1.
    float blendWeight() const;
    // The pose last given to the main camera.
    const VirtualCamera::Pose& pose() const { return pose_; }

    // After the per-frame steps of everything the cameras follow.
    int ExecutionOrder() const override { return ExecutionOrders::kCamera; }
    void LateUpdate() override;
    void Inspect(FieldPanel& inspector) override;

  private:
    void SwitchTo(VirtualCamera* chosen);
    VirtualCamera::Pose BlendSource();
    VirtualCamera::Pose Blend(const VirtualCamera::Pose& from, const VirtualCamera::Pose& to) const;
    void Apply(const VirtualCamera::Pose& pose);

    WeakRef<VirtualCamera> active_;
    WeakRef<VirtualCamera> blendFrom_;  // the camera left, followed while it stays live
    VirtualCamera::Pose blendFromPose_;
    VirtualCamera::Pose pose_;
    bool posed_ = false;
    float blendElapsed_ = 0.0f;
    float blendDuration_ = 0.0f;
};

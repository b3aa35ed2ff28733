/*
 * Works out where a virtual camera stands and looks, and keeps a list per scene of the cameras
 * that are enabled. Enabling appends a camera to its scene's list and disabling removes it, so the
 * list order records who went live last, which the choice between equal priorities relies on.
 */
#include "platform/camera/VirtualCamera.h"

#include <algorithm>

#include "platform/math/MathUtil.h"
#include "platform/objects/Scene.h"
#include "platform/ui/FieldPanel.h"

VirtualCamera::Pose VirtualCamera::CurrentPose() const {
    // The position comes first because the aim is measured from it, not from the camera's own
    // object.
    const glm::vec3 position = FollowedPosition();
    return {position, AimRotation(position), fieldOfView};
}

VirtualCamera* VirtualCamera::Chosen(Scene& scene) {
    const auto& cameras = scene.service<LiveList>().cameras;
    VirtualCamera* chosen = nullptr;
    for (VirtualCamera* camera : cameras) {
        // With >= a later camera wins a tie: priorities 10, 20, 20 choose the third.
        if (!chosen || camera->priority >= chosen->priority)
            chosen = camera;
    }
    return chosen;
}

void VirtualCamera::OnEnable() {
    // Remembered so that the camera is later removed from the same list it joined.
    liveIn_ = &gameObject->scene();
    liveIn_->service<LiveList>().cameras.push_back(this);
}

void VirtualCamera::OnDisable() {
    LeaveLiveList();
}

glm::vec3 VirtualCamera::FollowedPosition() const {
    const GameObject* target = follow.get();
    return target ? target->transform.position() + followOffset : transform().position();
}

glm::quat VirtualCamera::AimRotation(const glm::vec3& position) const {
    const GameObject* target = lookAt.get();
    const glm::vec3 view = target ? target->transform.position() + aimOffset - position : glm::vec3(0.0f);
    // When the aim point coincides with the camera there is no direction to look along, so the
    // object's own rotation serves, as it does without a target.
    if (glm::dot(view, view) <= 0.0f)
        return transform().rotation();
    return MathUtil::LookRotation(view);
}

void VirtualCamera::LeaveLiveList() {
    if (!liveIn_)
        return;
    std::erase(liveIn_->service<LiveList>().cameras, this);
    // Clearing this makes a second call do nothing.
    liveIn_ = nullptr;
}

void VirtualCamera::Inspect(FieldPanel& inspector) {
    inspector.Int("priority", priority);
    inspector.Vec3("follow offset", followOffset);
    inspector.Vec3("aim offset", aimOffset);
    inspector.Float("field of view", fieldOfView);
}

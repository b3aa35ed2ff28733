/*
 * Picks the camera to show and converts points between world, viewport and screen. OnEnable and
 * OnDisable maintain one shared list, which main() searches. Going out, a point passes through the
 * cached view matrix, the projection, the divide by w and a flip of y; ViewportToWorldPoint undoes
 * this. The screen versions scale by the window size, and ScreenPointToRay makes the way back
 * twice.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "platform/application/Screen.h"
#include "platform/objects/Scene.h"
#include "platform/ui/FieldPanel.h"

namespace {

// Enabled cameras in the order they were enabled.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

constexpr float kMinimumDepthRange = 1e-4f;

}  // namespace

Camera* Camera::main() {
    Camera* firstUntagged = nullptr;
    for (Camera* camera : EnabledCameras()) {
        if (&camera->gameObject->scene() != Scene::active)
            continue;
        if (camera->gameObject->CompareTag("MainCamera"))
            return camera;
        // Only remembered, because a tagged camera later in the list still wins.
        if (!firstUntagged)
            firstUntagged = camera;
    }
    return firstUntagged;
}

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

glm::vec2 Camera::ScreenSize() const {
    // At least one pixel each way, so that aspect() and ScreenToWorldPoint never divide by zero.
    return {std::max(Screen::width, 1), std::max(Screen::height, 1)};
}

float Camera::aspect() const {
    const glm::vec2 size = ScreenSize();
    return size.x / size.y;
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& pose = transform();
    // Built from position and rotation alone, so the object's scale does not reach the view.
    if (pose.poseVersion() != viewPoseVersion_) {
        const glm::mat4 cameraToWorld =
            glm::translate(glm::mat4(1.0f), pose.position()) * glm::mat4_cast(pose.rotation());
        view_ = glm::inverse(cameraToWorld);
        viewPoseVersion_ = pose.poseVersion();
    }
    return view_;
}

glm::mat4 Camera::projectionMatrix() const {
    const float nearPlane = std::max(nearClipPlane, kMinimumDepthRange);
    // The projection divides by far - near, so far is pushed past near: 0 and 0 become 0.0001 and
    // 0.0002.
    const float farPlane = std::max(farClipPlane, nearPlane + kMinimumDepthRange);
    const float verticalFov = glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f));
    return glm::perspectiveLH_NO(verticalFov, aspect(), nearPlane, farPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 view = viewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * view;
    // w equals the view depth here, so it is zero level with the camera. Behind the camera it is
    // negative and mirrors x and y, so callers must check the returned z.
    const float w = clip.w != 0.0f ? clip.w : kMinimumDepthRange;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    return {ndc.x * 0.5f + 0.5f, 0.5f - ndc.y * 0.5f, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 viewport = WorldToViewportPoint(world);
    return {viewport.x * ScreenSize().x, viewport.y * ScreenSize().y, viewport.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const glm::vec2 ndc(viewport.x * 2.0f - 1.0f, 1.0f - viewport.y * 2.0f);
    const glm::mat4 inverseProjection = glm::inverse(projectionMatrix());
    // A depth of 1 is the far plane in this projection; the point only supplies a direction.
    glm::vec4 onFarPlane = inverseProjection * glm::vec4(ndc, 1.0f, 1.0f);
    const glm::vec3 direction = glm::vec3(onFarPlane) / onFarPlane.w;
    // In view space depth is z, so scale the direction to the asked depth.
    const glm::vec3 inView = direction * (viewport.z / direction.z);
    return glm::vec3(glm::inverse(viewMatrix()) * glm::vec4(inView, 1.0f));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint({screen.x / ScreenSize().x, screen.y / ScreenSize().y, screen.z});
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    // The same lower bound as in projectionMatrix, so the ray starts on the near plane actually
    // used.
    const float nearPlane = std::max(nearClipPlane, kMinimumDepthRange);
    const glm::vec3 start = ScreenToWorldPoint({screen, nearPlane});
    const glm::vec3 further = ScreenToWorldPoint({screen, nearPlane + 1.0f});
    return {start, glm::normalize(further - start)};
}

void Camera::Inspect(FieldPanel& inspector) {
    inspector.Float("field of view", fieldOfView);
    inspector.Float("near", nearClipPlane);
    inspector.Float("far", farClipPlane);
    inspector.Color("background", backgroundColor);
}

/*
 * Keeps the object turned by its offset from the target, looking for the main camera at start-up
 * and again in each late update that finds no target.
 */
#include "components/LookAtTransform.h"

#include <glm/geometric.hpp>

#include "platform/math/MathUtil.h"
#include "platform/render/Camera.h"

void LookAtTransform::Start() {
    if (!target && mainCamera)
        TakeMainCameraAsTarget();
}

void LookAtTransform::LateUpdate() {
    GameObject* looked = target.get();
    if (looked == nullptr) {
        if (mainCamera)
            TakeMainCameraAsTarget();
        // A camera found just now is first looked at in the next frame.
        return;
    }
    const glm::vec3 away = transform().position() - looked->transform.position();
    // At the target's very position there is no direction to turn to, so the last rotation stays.
    if (glm::dot(away, away) > 0.0f)
        transform().SetRotation(MathUtil::LookRotation(away));
}

void LookAtTransform::TakeMainCameraAsTarget() {
    if (Camera* camera = Camera::main())
        target = camera->gameObject;
}

#include "components/LookAtTransform.h"

#include "platform/math/MathUtil.h"
#include "platform/render/Camera.h"

void LookAtTransform::Start() {
    if (!target && mainCamera)
        TakeMainCameraAsTarget();
}

void LookAtTransform::LateUpdate() {
    if (GameObject* looked = target.get()) {
        const glm::vec3 away = transform().position() - looked->transform.position();
        transform().SetRotation(MathUtil::LookRotation(away));
    } else if (mainCamera) {
        TakeMainCameraAsTarget();  // used from the next frame on
    }
}

void LookAtTransform::TakeMainCameraAsTarget() {
    if (Camera* camera = Camera::main())
        target = camera->gameObject;
}

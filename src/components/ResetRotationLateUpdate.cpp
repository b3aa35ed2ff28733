/*
 * Overwrites the world rotation with identity in every LateUpdate, whatever the parent's turn made
 * it.
 */
#include "components/ResetRotationLateUpdate.h"

#include <glm/gtc/quaternion.hpp>

void ResetRotationLateUpdate::LateUpdate() {
    transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

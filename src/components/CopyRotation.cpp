/*
 * Copies the target's rotation in the late update; without a target the object keeps its own.
 */
#include "components/CopyRotation.h"

void CopyRotation::LateUpdate() {
    if (GameObject* followed = target.get())
        transform().SetRotation(followed->transform.rotation());
}

/*
 * Copies position and rotation, each under its own flag, during Update, so a target that moves
 * later in the frame is followed a frame behind.
 */
#include "components/CopyTransform.h"

void CopyTransform::Update() {
    GameObject* followed = targetTransform.get();
    if (followed == nullptr)
        return;
    if (followPosition)
        transform().SetPosition(followed->transform.position());
    if (followRotation)
        transform().SetRotation(followed->transform.rotation());
}

/*
 * Turns the head toward the player in each frame while the turret is raged, and leaves it as it
 * stands otherwise.
 */
#include "combat/TurretRotator.h"

#include "combat/Turret.h"
#include "platform/math/MathUtil.h"
#include "platform/time/Time.h"
#include "player/PlayerController.h"

void TurretRotator::Awake() {
    turret = GetComponent<Turret>();
}

void TurretRotator::UpdateRotationToPlayer() {
    const PlayerController* player = PlayerController::instance;
    if (!turret->isRaged() || !player)
        return;
    glm::vec3 look = player->transform().position() - transform().position();
    // Dropping the height keeps the head level; with nothing left over there is no direction to
    // face.
    look.y = 0.0f;
    if (look.x == 0.0f && look.z == 0.0f)
        return;
    const glm::quat facing = MathUtil::LookRotation(look);
    // Covers a share of the remaining angle: 4 times 0.02 seconds is 8 percent, so the turn slows
    // as it closes in.
    rotateTransform->SetRotation(
        MathUtil::Slerp(rotateTransform->rotation(), facing, rotSpeed * Time::deltaTime()));
}

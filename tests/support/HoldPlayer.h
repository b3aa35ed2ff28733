#pragma once

#include "platform/physics/Rigidbody.h"
#include "player/PlayerController.h"

// The character as test scenes build it has no floor under it: freezing its height keeps it from falling
// while it walks.
inline void HoldPlayerAtItsHeight() {
    auto* body = PlayerController::instance->GetComponent<Rigidbody>();
    body->constraints = body->constraints | Rigidbody::Constraints::FreezePositionY;
}

/*
 * Enters the focus in its scene's NavigationWorld on enable; on disable, a null world_ skips the
 * removal.
 */
#include "platform/navigation/NavMeshSteeringFocus.h"

#include "platform/navigation/NavigationWorld.h"
#include "platform/objects/Scene.h"

void NavMeshSteeringFocus::OnEnable() {
    gameObject->scene().service<NavigationWorld>().Add(*this);
}

void NavMeshSteeringFocus::OnDisable() {
    if (world_)
        world_->Remove(*this);
}

/*
 * Enters the obstacle in its scene's NavigationWorld on enable; on disable, a null world_ skips
 * the removal.
 */
#include "platform/navigation/NavMeshObstacle.h"

#include "platform/navigation/NavigationWorld.h"
#include "platform/objects/Scene.h"

void NavMeshObstacle::OnEnable() {
    gameObject->scene().service<NavigationWorld>().Add(*this);
}

void NavMeshObstacle::OnDisable() {
    if (world_)
        world_->Remove(*this);
}

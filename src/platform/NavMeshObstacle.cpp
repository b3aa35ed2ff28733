/*
 * Joins the scene's navigation world on enable and leaves it on disable.
 */
#include "platform/NavMeshObstacle.h"

#include "platform/NavigationWorld.h"
#include "platform/Scene.h"

void NavMeshObstacle::OnEnable() {
    gameObject->scene().service<NavigationWorld>().Add(*this);
}

void NavMeshObstacle::OnDisable() {
    if (world_)
        world_->Remove(*this);
}

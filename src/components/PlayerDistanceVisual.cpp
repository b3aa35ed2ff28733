#include "components/PlayerDistanceVisual.h"

#include <glm/geometric.hpp>

#include "player/PlayerController.h"

void PlayerDistanceVisual::Update() {
    PlayerController* player = PlayerController::instance;
    if (player == nullptr)
        return;
    const GameObject* measuredFrom = myTargetTransform ? myTargetTransform.get() : gameObject;
    FollowDistance(glm::distance(measuredFrom->transform.position(), player->transform().position()));
}

void PlayerDistanceVisual::FollowDistance(float distance) {
    const float nearEdge = distanceRange.minVal;
    const float farEdge = distanceRange.maxVal;
    if (distance > farEdge && !outOfDist) {
        outOfDist = true;
        ApplyValue(valueRange.maxVal);
    } else if (distance < nearEdge && !outOfDist) {
        outOfDist = true;
        ApplyValue(valueRange.minVal);
    } else if (nearEdge < distance && distance < farEdge) {
        outOfDist = false;
    }
    // An empty range has no inside: only its edges apply.
    if (!outOfDist && farEdge > nearEdge)
        ApplyValue((distance - nearEdge) / (farEdge - nearEdge));
}

/*
 * Each frame turns the distance between the character and the measured point into a value through
 * fade, and hands it to the subclass's ApplyValue. Without a player nothing is applied.
 */
#include "components/PlayerDistanceVisual.h"

#include <glm/geometric.hpp>

#include "player/PlayerController.h"

void PlayerDistanceVisual::Update() {
    PlayerController* player = PlayerController::instance;
    if (player == nullptr)
        return;
    const GameObject* measuredFrom = myTargetTransform ? myTargetTransform.get() : gameObject;
    const float distance = glm::distance(measuredFrom->transform.position(), player->transform().position());
    // An empty result means there is nothing to write this frame.
    if (const auto value = fade.Follow(distance, distanceRange.minVal, distanceRange.maxVal,
                                       valueRange.minVal, valueRange.maxVal))
        ApplyValue(*value);
}

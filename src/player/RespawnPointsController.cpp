/*
 * Collects the respawn points below its object at start and picks one by straight-line distance
 * from a given position. The position overloads both rest on ClosestPoint, which passes over
 * points that have since gone.
 */
#include "player/RespawnPointsController.h"

#include <glm/geometric.hpp>

#include "platform/objects/GameObject.h"
#include "player/PlayerController.h"
#include "player/RespawnPoint.h"

void RespawnPointsController::Awake() {
    RegisterInstance();
}

void RespawnPointsController::Start() {
    respawnPoints.clear();
    for (RespawnPoint* point : gameObject->GetComponentsInChildren<RespawnPoint>())
        respawnPoints.emplace_back(point);
}

glm::vec3 RespawnPointsController::GetClosestRespawnPoint() const {
    const PlayerController* player = PlayerController::instance;
    // Without a player the search starts from the world's origin.
    return GetClosestRespawnPoint(player ? player->transform().position() : glm::vec3(0.0f));
}

glm::vec3 RespawnPointsController::GetClosestRespawnPoint(const glm::vec3& from) const {
    const RespawnPoint* chosen = ClosestPoint(from);
    return chosen ? chosen->transform().position() : from;
}

const RespawnPoint* RespawnPointsController::ClosestPoint(const glm::vec3& from) const {
    const RespawnPoint* best = nullptr;
    float bestDistance = 0.0f;
    const RespawnPoint* first = nullptr;
    for (const auto& ref : respawnPoints) {
        const RespawnPoint* point = ref.get();
        if (!point)
            continue;
        // Remembered before the usability test, so a closed point can still serve as the fallback.
        first = first ? first : point;
        if (!point->IsUsable())
            continue;
        const float distance = glm::distance(from, point->transform().position());
        // The strict comparison keeps the earlier point on a tie; bestDistance means nothing until
        // best is set.
        if (!best || distance < bestDistance) {
            best = point;
            bestDistance = distance;
        }
    }
    return best ? best : first;
}

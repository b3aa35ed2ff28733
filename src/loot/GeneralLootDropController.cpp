/*
 * Scatters drop tables and computes the shared flight arcs. DropLoot goes through the table row by
 * row; DropRow rolls the row's chance, then spawns each object, gives it an amount and sends it to
 * a point from LandingPoint. DropCurvePoint and FlyAlongCollectCurve place a shared curve afresh
 * for each point they read, so nothing a flight leaves in the curve matters to the next.
 */
#include "loot/GeneralLootDropController.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "loot/Loot.h"
#include "loot/LootDropController.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Random.h"
#include "platform/navigation/NavMesh.h"
#include "platform/time/Time.h"

void GeneralLootDropController::Awake() {
    RegisterInstance();
}

void GeneralLootDropController::DropLoot(const glm::vec3& startPos,
                                         const std::vector<DropLootData>& dropLootDatas, bool hasTimer) {
    DropLoot(startPos, dropLootDatas, dropLootSettings, hasTimer);
}

void GeneralLootDropController::DropLoot(const glm::vec3& startPos,
                                         const std::vector<DropLootData>& dropLootDatas,
                                         const DropLootSettings& settings, bool hasTimer) {
    for (const DropLootData& row : dropLootDatas)
        DropRow(startPos, row, settings, hasTimer);
}

void GeneralLootDropController::DropRow(const glm::vec3& startPos, const DropLootData& row,
                                        const DropLootSettings& settings, bool hasTimer) {
    // The roll does not exceed 100, so a chance of 100 always passes.
    if (Random::Range(0.0f, 100.0f) > row.dropChance || !LootDropController::instance)
        return;
    const int32_t count = row.dropCountRange.getRandomValue();
    for (int32_t i = 0; i < count; ++i) {
        Loot* loot = LootDropController::instance->SpawnLoot(row.lootType);
        // A kind that cannot be spawned ends this row only; DropLoot goes on with the next one.
        if (!loot)
            return;
        loot->SetAmount(row.amountRange.getRandomValue());
        const glm::vec3 landing = LandingPoint(startPos, settings);
        loot->DropFromPosition(startPos, landing, settings.dropTimeRange, nullptr);
        // Saves the landing point, not the object's own position, because its flight has only just
        // been started.
        if (row.saveDroped)
            loot->Save(landing);
        if (hasTimer && !loot->lootSettings.isQuestLoot)
            loot->EnableDeactivateTimer();
    }
}

glm::vec3 GeneralLootDropController::LandingPoint(const glm::vec3& startPos,
                                                  const DropLootSettings& settings) const {
    // With maxAngle 90 and angleRotation 30 the spread runs from -45 to 45 degrees, so objects
    // leave between -15 and 75 degrees from world forward.
    const float halfFan = settings.maxAngle / 2.0f;
    const glm::quat middle = MathUtil::Euler({0.0f, settings.angleRotation, 0.0f});
    const glm::quat spread = MathUtil::Euler({0.0f, Random::Range(-halfFan, halfFan), 0.0f});
    const glm::vec3 direction = spread * (middle * glm::vec3(0.0f, 0.0f, 1.0f));
    glm::vec3 target = startPos + direction * settings.dropDisttanceRange.getRandomValue();
    // When no mesh lies within reach, the unadjusted point is kept.
    if (const auto onMesh = NavMesh::SamplePosition(target, kNavMeshSampleDistance))
        target = onMesh->position;
    // Raised last, since moving the point onto the mesh would otherwise discard plusY.
    return target + glm::vec3(0.0f, plusY, 0.0f);
}

glm::vec3 GeneralLootDropController::DropCurvePoint(const glm::vec3& startPos, const glm::vec3& dropPos,
                                                    float fraction) {
    dropBazierCurve.SetAnchorPoint(0, startPos);
    dropBazierCurve.SetAnchorPoint(1, dropPos);
    return dropBazierCurve.GetPointBetweenAnchors(0, fraction);
}

// Both pointers are used again after every co_await, so flyer and target must outlive the flight.
Routine GeneralLootDropController::FlyAlongCollectCurve(Transform* flyer, Transform* target,
                                                        float flightTime) {
    const glm::vec3 start = flyer->position();
    const glm::vec3 targetAtStart = target->position();
    // Height is left out, so the arc is turned only about the up axis. The offset stays fixed: a
    // flyer starting 3 units along x from its target keeps its curve origin 3 units along x from
    // wherever the target moves.
    const glm::vec3 offset(start.x - targetAtStart.x, 0.0f, start.z - targetAtStart.z);
    for (float t = 0.0f; t < flightTime;) {
        // Capping t makes the last fraction exactly 1, which puts the flyer on the second anchor,
        // the target's current position.
        t = std::min(t + Time::deltaTime(), flightTime);
        const glm::vec3 p = target->position();
        const glm::vec3 curveOrigin(p.x + offset.x, start.y, p.z + offset.z);
        const glm::quat towardsTarget = MathUtil::LookRotation(-offset);
        // From here to the point read below there must be no co_await, or another flight could
        // move the shared curve in between.
        collectBazierCurve.SetLocalToWorld(glm::translate(glm::mat4(1.0f), curveOrigin) *
                                           glm::mat4_cast(towardsTarget));
        collectBazierCurve.SetAnchorPoint(1, p);
        flyer->SetPosition(collectBazierCurve.GetPointBetweenAnchors(0, t / flightTime));
        co_await NextFrame();
    }
}

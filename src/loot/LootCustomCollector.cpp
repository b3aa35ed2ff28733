/*
 * Runs a one-time collect: Collect checks and turns the object, then a coroutine awaits the
 * flight, fires onCollect and hides the object if asked.
 */
#include "loot/LootCustomCollector.h"

#include "loot/GeneralLootDropController.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Random.h"

void LootCustomCollector::Collect(Transform* collectTransform) {
    if (collected || !collectTransform)
        return;
    // Set before the flight, so another touch during it cannot start a second one.
    collected = true;
    if (randomRot)
        transform().SetRotation(MathUtil::Euler({0.0f, Random::Range(0.0f, 180.0f), 0.0f}));
    StartCoroutine(DropWithCustomCurveRoutine(collectTransform));
}

Routine LootCustomCollector::DropWithCustomCurveRoutine(Transform* collectTransform) {
    if (GeneralLootDropController* general = GeneralLootDropController::instance)
        co_await general->FlyAlongCollectCurve(&transform(), collectTransform, time);
    onCollect.Invoke();
    if (disableOnComplete)
        gameObject->SetActive(false);
}

/*
 * Runs a loot object through its life: it is shown, flown by a routine, and handed back to
 * LootDropController. The public entry points set the state for a flight through Show and then
 * start the matching routine, which moves the object frame by frame. Both pick-up flights end in
 * FinishPlayerCollect, which drops the saved record, reports the loot and returns it to the pool.
 * Because objects are reused, each new spawn or drop has to overwrite what the last use left
 * behind, such as scale, spin and isFromSaved.
 */
#include "loot/Loot.h"

#include <algorithm>
#include <utility>

#include "components/Rotator.h"
#include "loot/GeneralLootDropController.h"
#include "loot/LootDropController.h"
#include "loot/LootLoader.h"
#include "loot/PlayerLootCollector.h"
#include "platform/math/BezierPath.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/services/Haptics.h"
#include "platform/time/Time.h"

namespace {

// A loot object may lack either rotator; a null one is skipped.
void SetSpin(Rotator* rotator, bool on) {
    if (rotator)
        rotator->SetEnabled(on);
}

}  // namespace

void Loot::SetActive(bool value) {
    gameObject->SetActive(value);
}

void Loot::SetActiveCollider(bool value) {
    if (colliderObj)
        colliderObj->SetActive(value);
}

void Loot::SetAmount(int32_t value) {
    amount = value;
}

void Loot::SetRandomRotationY() {
    transform().SetRotation(MathUtil::Euler({0.0f, Random::Range(0.0f, 180.0f), 0.0f}));
}

void Loot::SetRandomRotation() {
    transform().SetRotation(lootSettings.randomRotationOnDropToDropArea ? Random::rotationUniform()
                                                                        : glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void Loot::Show(bool colliderOn, bool dropAreaSpin, bool enemyDropSpin) {
    // The object is activated before anything else, as the callers start their routines on it
    // right after Show.
    SetActive(true);
    SetActiveCollider(colliderOn);
    // DropRoutine leaves the object shrunk to nothing, so a reused one would stay invisible
    // without this reset.
    transform().SetLocalScale(glm::vec3(1.0f));
    SetSpin(rotatorDropArea, dropAreaSpin);
    SetSpin(rotatorEnemyDrop, enemyDropSpin);
}

void Loot::SingleSpawn(const glm::vec3& position, const EventList<>* collectedEvent, bool randomRotY) {
    // The pointer is kept, not a copy of the list, so the event list must live until the loot has
    // been collected.
    onCollected = collectedEvent;
    // Clears what an earlier use may have left: with the flag still set, FinishPlayerCollect would
    // remove the saved record under an old savedID.
    isFromSaved = false;
    transform().SetPosition(position);
    Show(true, false, true);
    if (randomRotY)
        SetRandomRotationY();
}

void Loot::DropFromPosition(const glm::vec3& startPos, const glm::vec3& dropPos,
                            const MinMaxSlider& dropTimeRange, const EventList<>* collectedEvent) {
    onCollected = collectedEvent;
    isFromSaved = false;
    // The collider stays off in the air; DropFromPositionRoutine turns it on at landing, so the
    // loot cannot be picked up through it before then.
    Show(false, false, true);
    SetRandomRotationY();
    StartCoroutine(DropFromPositionRoutine(startPos, dropPos, dropTimeRange));
}

void Loot::SetDropToDropAreaData(float dropTime, const glm::vec3& spawnPos, const glm::vec3& destPos,
                                 std::function<void(int32_t)> onDropEnd) {
    // This just stores the flight, replacing any earlier one. StartDropToDropArea sets it going,
    // so the data has to be in place first.
    dropToDropAreaData = {dropTime, spawnPos, destPos, std::move(onDropEnd)};
}

void Loot::StartDropToDropArea() {
    isFromSaved = false;
    Show(false, true, false);
    SetRandomRotation();
    StartCoroutine(DropRoutine());
}

void Loot::PlayerCollect(Transform* collectTargetTransform, OnFinishCollect onFinishCollect) {
    if (!collectTargetTransform)
        return;
    // Without this the timer could run out during the flight and put the loot back in its pool
    // before it is reported as collected.
    StopCoroutine(deactivateTimer_);
    // With the collider off, the loot cannot trigger a second pick-up while it flies.
    SetActiveCollider(false);
    if (lootSettings.isQuestLoot)
        StartCoroutine(PlayerQuestLootCollect(collectTargetTransform, std::move(onFinishCollect)));
    else
        StartCoroutine(PlayerCollectRoutine(collectTargetTransform, std::move(onFinishCollect)));
}

void Loot::DropWithCustomCurve(BezierPath* bezierCurve, float time, bool startPointToPlayerCollector,
                               bool targetPointToPlayerCollector, bool disableOnComplete, bool randomRot,
                               OnFinishCollect onFinishCollect) {
    isFromSaved = false;
    Show(false, false, false);
    if (randomRot)
        SetRandomRotationY();
    else
        transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    StartCoroutine(DropWithCustomCurveRoutine(bezierCurve, time, startPointToPlayerCollector,
                                              targetPointToPlayerCollector, disableOnComplete,
                                              std::move(onFinishCollect)));
}

void Loot::DisableAndEnqueueToPool() {
    // Hiding comes first, so the object is already inactive when the pool receives it. With no
    // controller it simply stays hidden.
    SetActive(false);
    if (LootDropController::instance)
        LootDropController::instance->EnqueueLoot(this);
}

void Loot::EnableDeactivateTimer() {
    // The handle is kept so that PlayerCollect can stop the timer.
    deactivateTimer_ = StartCoroutine(DeactivateTimerRoutine());
}

void Loot::Save(const glm::vec3& position) {
    if (!LootLoader::instance)
        return;
    // From here on savedID counts as the id of a live record, which FinishPlayerCollect removes on
    // pick-up.
    isFromSaved = true;
    LootLoader::instance->SaveLoot(lootType, position, savedID);
}

void Loot::OnFinishDrop() {
    // Reports through the stored data, whereas DropRoutine calls the callback from its own copy.
    if (dropToDropAreaData.onDropEnd)
        dropToDropAreaData.onDropEnd(amount);
}

void Loot::KeepTemplateSettings() {
    templateSettings_ = lootSettings;
}

void Loot::RestoreTemplateSettings() {
    lootSettings = templateSettings_;
}

// The arguments are taken by value because the routine outlives the call: references to the
// caller's positions could dangle after the first co_await.
Routine Loot::DropFromPositionRoutine(glm::vec3 startPos, glm::vec3 dropPos, MinMaxSlider dropTimeRange) {
    GeneralLootDropController* general = GeneralLootDropController::instance;
    const float flightTime = dropTimeRange.getRandomValue();
    float t = 0.0f;
    while (general && t < flightTime) {
        // The clamp makes the last ratio exactly 1: in a 0.5 s flight, t at 0.49 plus a 0.02 s
        // frame gives 0.5, not 0.51.
        t = std::min(t + Time::deltaTime(), flightTime);
        transform().SetPosition(general->DropCurvePoint(startPos, dropPos, t / flightTime));
        co_await NextFrame();
    }
    // Without the controller there is no curve to follow, so the loot goes straight to its landing
    // place.
    if (!general)
        transform().SetPosition(dropPos);
    SetActiveCollider(true);
}

Routine Loot::DropRoutine() {
    const LootDropController* drops = LootDropController::instance;
    // A copy, so a later SetDropToDropAreaData cannot change the times, points or callback of a
    // flight under way.
    const DropToDropAreaData flight = dropToDropAreaData;
    const glm::vec3 startScale = transform().localScale();
    float time = 0.0f;
    while (time < flight.dropTime) {
        time += Time::deltaTime();
        // Halfway through a 0.5 s flight, at 0.25 s, u is 0.5: the loot is midway between the two
        // points, raised by dropToAreaPlusHeight times the curve's value at 0.5.
        const float u = time / flight.dropTime;
        const float height =
            drops ? drops->dropToAreaPlusHeight * drops->dropToAreaHeightCurve.Evaluate(u) : 0.0f;
        transform().SetPosition(MathUtil::Lerp(flight.spawnPos, flight.destPos, u) +
                                glm::vec3(0.0f, height, 0.0f));
        co_await NextFrame();
    }
    // The amount is reported at landing, before the shrink, so the receiver does not wait for the
    // 0.75 s animation.
    if (flight.onDropEnd)
        flight.onDropEnd(amount);
    time = 0.0f;
    while (time < kShrinkSeconds) {
        time += Time::deltaTime();
        transform().SetLocalScale(MathUtil::Lerp(startScale, glm::vec3(0.0f), time / kShrinkSeconds));
        co_await NextFrame();
    }
    DisableAndEnqueueToPool();
}

Routine Loot::PlayerCollectRoutine(Transform* collectTargetTransform, OnFinishCollect onFinishCollect) {
    // Without the controller there is no flight and the loot counts as collected at once.
    if (GeneralLootDropController* general = GeneralLootDropController::instance) {
        const float flightTime = general->playerCollectTimeRange.getRandomValue();
        co_await general->FlyAlongCollectCurve(&transform(), collectTargetTransform, flightTime);
    }
    FinishPlayerCollect(onFinishCollect);
}

// Three phases of 0.75 s, about 2.25 s in all: to the screen point, a hold there, then on to the
// target. The target transform is read during the last phase, so it must stay valid until then.
Routine Loot::PlayerQuestLootCollect(Transform* collectTargetTransform, OnFinishCollect onFinishCollect) {
    SetSpin(rotatorDropArea, true);
    glm::vec3 start = transform().position();
    for (float t = 0.0f; t < kQuestPhaseSeconds;) {
        t += Time::deltaTime();
        // The screen point is worked out anew each frame, so the loot keeps heading for the same
        // place on screen when the camera moves. Without a camera the fallback is start itself and
        // the loot stays put.
        transform().SetPosition(MathUtil::Lerp(start, QuestScreenPoint(start), t / kQuestPhaseSeconds));
        co_await WaitForEndOfFrame();
    }
    for (float t = 0.0f; t < kQuestPhaseSeconds;) {
        t += Time::deltaTime();
        transform().SetPosition(QuestScreenPoint(transform().position()));
        co_await WaitForEndOfFrame();
    }
    // The last phase sets out from wherever the hold ended, which may have shifted with the
    // camera.
    start = transform().position();
    for (float t = 0.0f; t < kQuestPhaseSeconds;) {
        t += Time::deltaTime();
        // The target's position is read each frame, so the loot follows a moving target.
        transform().SetPosition(
            MathUtil::Lerp(start, collectTargetTransform->position(), t / kQuestPhaseSeconds));
        co_await NextFrame();
    }
    FinishPlayerCollect(onFinishCollect);
}

Routine Loot::DropWithCustomCurveRoutine(BezierPath* bezierCurve, float time,
                                         bool startPointToPlayerCollector, bool targetPointToPlayerCollector,
                                         bool disableOnComplete, OnFinishCollect onFinishCollect) {
    for (float t = 0.0f; bezierCurve && t < time;) {
        t = std::min(t + Time::deltaTime(), time);
        // The ends are pinned again each frame, before the point is read, so the path follows the
        // player as they move. This changes the caller's curve itself, and the anchors keep their
        // last values after the flight.
        if (const PlayerLootCollector* collector = PlayerLootCollector::instance) {
            const glm::vec3 collectPoint = collector->CollectPoint();
            if (startPointToPlayerCollector)
                bezierCurve->SetAnchorPoint(0, collectPoint);
            if (targetPointToPlayerCollector)
                bezierCurve->SetAnchorPoint(1, collectPoint);
        }
        transform().SetPosition(bezierCurve->GetPointBetweenAnchors(0, t / time));
        co_await NextFrame();
    }
    // Also reached at once when the curve is null or time is 0, so the receiver still gets its
    // call.
    if (onFinishCollect)
        onFinishCollect(lootType, amount);
    if (disableOnComplete) {
        DisableAndEnqueueToPool();
        Haptics::Trigger(Haptics::HapticTypes::LightImpact);
    }
}

Routine Loot::DeactivateTimerRoutine() {
    co_await WaitForSeconds(kDeactivateSeconds);
    DisableAndEnqueueToPool();
}

void Loot::FinishPlayerCollect(const OnFinishCollect& onFinishCollect) {
    if (isFromSaved && LootLoader::instance)
        LootLoader::instance->RemoveLootWithID(savedID);
    if (onFinishCollect)
        onFinishCollect(lootType, amount);
    if (onCollected)
        onCollected->Invoke();
    // Returning to the pool comes after the reports, since the object may be handed out again from
    // then on and lootType, amount and onCollected would no longer describe this pick-up.
    DisableAndEnqueueToPool();
    Haptics::Trigger(Haptics::HapticTypes::LightImpact);
}

glm::vec3 Loot::QuestScreenPoint(const glm::vec3& fallback) {
    const Camera* camera = Camera::main();
    return camera ? camera->ViewportToWorldPoint({kQuestScreenX, kQuestScreenY, kQuestScreenDepth})
                  : fallback;
}

#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>

#include "loot/LootData.h"
#include "loot/LootSettings.h"
#include "loot/MinMaxSlider.h"
#include "platform/objects/Component.h"
#include "platform/objects/EventList.h"

class BezierPath;
class Rotator;

// One loot object in the world: a copy of its kind's template carrying an amount of that kind. Pools
// hand it out and take it back (LootDropController); every movement is a timed flight run as a routine
// on this component, so hiding the object (returning it to its pool) ends whatever flight it was on.
class Loot : public Component {
  public:
    using LootType = LootData::LootType;
    // Receives the kind and amount when a pick-up or custom flight arrives.
    using OnFinishCollect = std::function<void(LootType, int32_t)>;

    // The flight into a drop area.
    struct DropToDropAreaData {
        float dropTime = 0.0f;  // seconds
        glm::vec3 spawnPos{0.0f};
        glm::vec3 destPos{0.0f};
        std::function<void(int32_t)> onDropEnd;  // called with `amount` on landing
    };

    // Seconds a ground drop with a disappearance timer lies before it returns to its pool.
    static constexpr double kDeactivateSeconds = 45.0;
    // Seconds of the shrink after landing in a drop area, and of each phase of the quest flight.
    static constexpr float kShrinkSeconds = 0.75f;
    static constexpr float kQuestPhaseSeconds = 0.75f;
    // Where quest loot holds during its flight: the horizontal middle, three quarters up the screen
    // (viewport y grows downwards), this many units in front of the camera.
    static constexpr float kQuestScreenX = 0.5f;
    static constexpr float kQuestScreenY = 0.25f;
    static constexpr float kQuestScreenDepth = 15.0f;

    LootType lootType = LootType::Brick_1;
    int32_t savedID = 0;  // id of its saved world loot record while isFromSaved
    LootSettings lootSettings;
    int32_t amount = 0;
    Rotator* rotatorDropArea = nullptr;   // spins while flying into a drop area and in the quest flight
    Rotator* rotatorEnemyDrop = nullptr;  // spins while dropping to the ground and lying there
    GameObject* colliderObj = nullptr;    // carries the pick-up collider
    DropToDropAreaData dropToDropAreaData;
    bool isFromSaved = false;
    // Fires when the player has collected the loot; set by whoever placed it, may be null.
    const EventList<>* onCollected = nullptr;

    void SetActive(bool value);
    void SetActiveCollider(bool value);
    void SetAmount(int32_t value);
    // Identity, then a random turn of 0..180 degrees about the world up axis.
    void SetRandomRotationY();
    // A uniformly random orientation with randomRotationOnDropToDropArea, otherwise the identity.
    void SetRandomRotation();
    // Lays the loot at `position`, ready to be picked up.
    void SingleSpawn(const glm::vec3& position, const EventList<>* collectedEvent, bool randomRotY);

    // The scatter flight of a drop from `startPos` to `dropPos`; the collider comes on at landing.
    void DropFromPosition(const glm::vec3& startPos, const glm::vec3& dropPos,
                          const MinMaxSlider& dropTimeRange, const EventList<>* collectedEvent);
    void SetDropToDropAreaData(float dropTime, const glm::vec3& spawnPos, const glm::vec3& destPos,
                               std::function<void(int32_t)> onDropEnd);
    // The flight into a drop area with dropToDropAreaData; the loot reports its amount at landing,
    // shrinks and returns to its pool.
    void StartDropToDropArea();
    // The pick-up flight to `collectTargetTransform` (the quest flight for quest loot).
    void PlayerCollect(Transform* collectTargetTransform, OnFinishCollect onFinishCollect);
    // The exchangers' flight along `bezierCurve` in `time` seconds; its ends can be pinned to the
    // player's collect point. `bezierCurve` must outlive the flight.
    void DropWithCustomCurve(BezierPath* bezierCurve, float time, bool startPointToPlayerCollector,
                             bool targetPointToPlayerCollector, bool disableOnComplete, bool randomRot,
                             OnFinishCollect onFinishCollect);

    // Hides the object and hands it back to its pool.
    void DisableAndEnqueueToPool();
    // Returns the loot to its pool kDeactivateSeconds from now unless PlayerCollect comes first.
    void EnableDeactivateTimer();
    // Writes the loot into the saved world loot at `position`.
    void Save(const glm::vec3& position);
    void OnFinishDrop();

    // The settings its template gave it, kept when the copy is made and given back when the object
    // returns to its pool, so that a spawner's override does not follow the object into later drops.
    void KeepTemplateSettings();
    void RestoreTemplateSettings();

  private:
    Routine DropFromPositionRoutine(glm::vec3 startPos, glm::vec3 dropPos, MinMaxSlider dropTimeRange);
    Routine DropRoutine();
    Routine PlayerCollectRoutine(Transform* collectTargetTransform, OnFinishCollect onFinishCollect);
    Routine PlayerQuestLootCollect(Transform* collectTargetTransform, OnFinishCollect onFinishCollect);
    Routine DropWithCustomCurveRoutine(BezierPath* bezierCurve, float time, bool startPointToPlayerCollector,
                                       bool targetPointToPlayerCollector, bool disableOnComplete,
                                       OnFinishCollect onFinishCollect);
    Routine DeactivateTimerRoutine();

    // Shows the object with its collider on or off, at scale 1, with the given spin.
    void Show(bool colliderOn, bool dropAreaSpin, bool enemyDropSpin);
    // The end of a pick-up flight: the saved record goes, the kind and amount are handed on.
    void FinishPlayerCollect(const OnFinishCollect& onFinishCollect);
    static glm::vec3 QuestScreenPoint(const glm::vec3& fallback);

    LootSettings templateSettings_;
    RoutineHandle deactivateTimer_;
};

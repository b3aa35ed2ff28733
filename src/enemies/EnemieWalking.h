#pragma once

#include <glm/vec3.hpp>
#include <optional>

#include "platform/objects/Component.h"

class Enemie;

// A calm enemy's wandering: it picks a reachable point `walkDistance` away in one of the shared
// directions, walks there (or until `maxWalkTime`), stands a while and picks the next. Rage cuts the
// cycle; when rage ends the enemy drifts on, stands, then wanders again.
class EnemieWalking : public Component {
  public:
    static constexpr float kRecheckSeconds = 0.1f;  // between tries when no walk point was found
    static constexpr float kWalkCheckMinSeconds = 0.2f;
    static constexpr float kWalkCheckMaxSeconds = 0.5f;

    Enemie* enemie = nullptr;
    bool isWalking = false;  // on the way to a walk point
    bool isStaying = false;  // standing between walks or after rage
    glm::vec3 nextDestination{0.0f};

    void SetNextWalkPoint();
    void ResumeWalk();
    void ResumeWalkDelayed();
    void StopWalk();
    void SetAtRandomPointOnStartAndSetNextWalkPoint();

    void Awake() override;

  private:
    Routine WalkRoutine();
    Routine ReckeckRoutine();
    Routine DelayedWalkRoutine(float stayDelay);
    Routine SetAtRandomPointOnStartAndSetNextWalkPointRoutine();

    // The first direction, from a random start, whose point `offset` away lies near the mesh.
    template <class Offset>
    std::optional<glm::vec3> FindWalkPoint(const Offset& offset) const;
    void PlaceAtRandomPoint();
    static bool IsNavigationReady();
};

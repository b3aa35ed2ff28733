#pragma once

#include <optional>

#include "app/AutoplayFinger.h"
#include "app/AutoplayGoalChooser.h"
#include "app/AutoplayPathFollower.h"
#include "app/AutoplayReport.h"

// Plays the game as a person would, through the joystick alone: it chooses a goal (AutoplayGoalChooser),
// walks the goal's path corner by corner by holding the finger toward the next corner as the camera
// shows it (AutoplayPathFollower, AutoplayFinger), lifts the finger when there is nothing to do, and
// chooses again when its goal is gone or it is stuck on the way. While the character fires at a target
// the bot stands still and drops its goal, to choose again once nothing is in view; a target in its face
// it backs away from, along a wall when one is behind. After shopping it takes its strongest weapon in hand.
// Badly hurt, it leaves what it was doing and backs off until its health is full; while the character is dead
// it lets go and waits to be back.
class AutoplayBot {
  public:
    // Seconds between looks round while there is no goal.
    static constexpr double kLookAgainSeconds = 0.5;
    // World units: a shooting target closer than this is backed away from while firing.
    static constexpr float kBackOffDistance = 3.0f;
    // World units of open floor a way backing off must have ahead.
    static constexpr float kBackOffStep = 2.0f;

    // Reads the scene and moves the finger; call once per frame, before the frame runs.
    void Feed();
    const AutoplayReport& report() const { return report_; }

  private:
    void DropGoalIfDone(double now);
    void BackOffIfBadlyHurt(const glm::vec3& position, double now);
    void ChooseGoal(const glm::vec3& position, double now);
    void Follow(AutoplayGoal goal, const glm::vec3& position, double now);
    void ClearGoal();
    void TurnToFightInSight(const glm::vec3& position, double now);

    AutoplayGoalChooser chooser_;
    AutoplayPathFollower follower_;
    AutoplayFinger finger_;
    AutoplayReport report_;
    std::optional<AutoplayGoal> goal_;
    double nextLook_ = 0.0;
    bool backingOff_ = false;  // the goal is the way to safety
    double nextBackOffLook_ = 0.0;
    double nextFightLook_ = 0.0;
};

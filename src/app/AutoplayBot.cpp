#include "app/AutoplayBot.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "app/AutoplayShopping.h"
#include "app/AutoplayTargets.h"
#include "app/AutoplayWeaponChoice.h"
#include "platform/navigation/NavMesh.h"
#include "platform/time/Time.h"
#include "player/PlayerController.h"
#include "player/PlayerHealth.h"

namespace {

// The joystick direction (screen pixels, y down) that walks the character along `world`: the player
// controller turns the joystick's input by the camera's heading, so the bot turns the other way.
glm::vec2 ScreenDirectionFor(const glm::vec3& world, const PlayerController& player) {
    const glm::vec3 input = glm::inverse(PlayerController::CameraHeading(player.camTransform)) * world;
    return {input.x, -input.z};
}

// The first of `away` and its turns either way, ever wider, along which the navigation mesh lets the
// character walk AutoplayBot::kBackOffStep, so that backing off slides along a wall instead of pressing
// into a corner; `away` itself when every way is blocked.
glm::vec3 OpenWayFrom(const glm::vec3& position, const glm::vec3& away) {
    const auto onMesh = NavMesh::SamplePosition(position, 1.0f);
    if (!onMesh)
        return away;
    for (const float turn : {0.0f, 45.0f, -45.0f, 90.0f, -90.0f, 135.0f, -135.0f}) {
        const glm::vec3 way = glm::angleAxis(glm::radians(turn), glm::vec3(0.0f, 1.0f, 0.0f)) * away;
        if (!NavMesh::Raycast(onMesh->position, onMesh->position + way * AutoplayBot::kBackOffStep))
            return way;
    }
    return away;
}

// Away from the shooting target when it stands closer than AutoplayBot::kBackOffDistance.
std::optional<glm::vec3> BackOffFrom(const PlayerController& player, const glm::vec3& position) {
    const Transform* target = player.combatLinks.ShootTarget();
    if (!target)
        return std::nullopt;
    glm::vec3 away = position - target->position();
    away.y = 0.0f;
    const float distance = glm::length(away);
    if (distance >= AutoplayBot::kBackOffDistance || distance < 1e-3f)
        return std::nullopt;
    return OpenWayFrom(position, away / distance);
}

}  // namespace

void AutoplayBot::Feed() {
    const PlayerController* player = PlayerController::instance;
    const bool dead = PlayerHealth::instance && PlayerHealth::instance->isDead;
    const double now = Time::timeAsDouble();
    report_.Observe(now);
    if (!player || dead) {
        finger_.Lift();
        ClearGoal();
        return;
    }
    const glm::vec3 position = player->transform().position();
    if (auto bought = AutoplayShopping::BuyFromOpenPanel(position, AutoplayGoalChooser::kSearchRadius))
        report_.NotePurchase(std::move(*bought), now);
    AutoplayWeaponChoice::SwitchTowardTheStrongest();
    DropGoalIfDone(now);
    BackOffIfBadlyHurt(position, now);
    if (!backingOff_)
        TurnToFightInSight(position, now);
    if (!backingOff_ && AutoplayTargets::IsFiring()) {
        // The character aims and fires by itself; standing still, it keeps its target in view, and it
        // steps back from one in its face, out of the reach of its blows. Backing off, it fires on
        // the way.
        ClearGoal();
        if (const std::optional<glm::vec3> away = BackOffFrom(*player, position))
            finger_.Hold(ScreenDirectionFor(*away, *player));
        else
            finger_.Lift();
        return;
    }
    if (!goal_ && now >= nextLook_)
        ChooseGoal(position, now);
    const std::optional<glm::vec3> direction = goal_ ? follower_.Steer(position, now) : std::nullopt;
    if (direction)
        finger_.Hold(ScreenDirectionFor(*direction, *player));
    else
        finger_.Lift();
}

void AutoplayBot::DropGoalIfDone(double now) {
    if (!goal_)
        return;
    if (!goal_->stillWanted()) {
        ClearGoal();
    } else if (follower_.stuck() && !(goal_->holdAtEnd && follower_.arrived())) {
        // Lifting lets the next press open the joystick afresh, should it have closed under the finger
        // (control taken away for a while, the scene loaded again).
        chooser_.GiveUp(*goal_, now);
        ClearGoal();
        finger_.Lift();
    }
}

void AutoplayBot::BackOffIfBadlyHurt(const glm::vec3& position, double now) {
    if (backingOff_ || now < nextBackOffLook_ || !AutoplayGoalChooser::IsBadlyHurt())
        return;
    std::optional<AutoplayGoal> safety = AutoplayGoalChooser::BackOff(position);
    if (!safety) {
        nextBackOffLook_ = now + kLookAgainSeconds;
        return;
    }
    Follow(std::move(*safety), position, now);
    backingOff_ = true;
}

// Enemies come into rooms while the bot is on its way somewhere; as a person would, it turns to fight
// one that stands in sight before going on.
void AutoplayBot::TurnToFightInSight(const glm::vec3& position, double now) {
    if (!goal_ || now < nextFightLook_)
        return;
    nextFightLook_ = now + kLookAgainSeconds;
    const GameObject* heading = goal_->target.get();
    if (heading && AutoplayTargets::IsStanding(*heading))
        return;
    if (auto fight = chooser_.TargetInSight(position, now)) {
        goal_ = std::move(fight);
        follower_.Follow(goal_->path, position, now);
    }
}

void AutoplayBot::ChooseGoal(const glm::vec3& position, double now) {
    if (std::optional<AutoplayGoal> goal = chooser_.Choose(position, now))
        Follow(std::move(*goal), position, now);
    else
        nextLook_ = now + kLookAgainSeconds;
}

void AutoplayBot::Follow(AutoplayGoal goal, const glm::vec3& position, double now) {
    goal_ = std::move(goal);
    follower_.Follow(goal_->path, position, now);
}

void AutoplayBot::ClearGoal() {
    goal_.reset();
    backingOff_ = false;
}

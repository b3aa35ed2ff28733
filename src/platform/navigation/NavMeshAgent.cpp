/*
 * Passes an agent's calls on to its scene's navigation world and gives neutral answers while
 * world_ is null. OnEnable registers the agent and OnDisable takes it out again; the path and
 * motion queries in between read the world's state, not copies kept here.
 */
#include "platform/navigation/NavMeshAgent.h"

#include "platform/navigation/NavigationWorld.h"
#include "platform/objects/Scene.h"

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    return world_ && world_->SetDestination(*this, target);
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    if (world_)
        return world_->Warp(*this, position);
    transform().SetPosition(position);
    return false;
}

bool NavMeshAgent::isOnNavMesh() const {
    // 0 is a valid index. An agent can have a world and still be off the mesh, so world_ alone
    // does not answer this.
    return crowdIndex_ >= 0;
}

glm::vec3 NavMeshAgent::destination() const {
    return hasDestination_ ? destination_ : transform().position();
}

glm::vec3 NavMeshAgent::velocity() const {
    return world_ ? world_->Velocity(*this) : glm::vec3(0.0f);
}

glm::vec3 NavMeshAgent::nextPosition() const {
    return world_ ? world_->NextPosition(*this) : transform().position();
}

bool NavMeshAgent::pathPending() const {
    return world_ && world_->PathPending(*this);
}

bool NavMeshAgent::hasPath() const {
    return world_ && world_->HasPath(*this);
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
    return world_ ? world_->PathStatus(*this) : NavMeshPathStatus::PathInvalid;
}

NavMeshPath NavMeshAgent::path() const {
    return world_ ? world_->Path(*this) : NavMeshPath{};
}

float NavMeshAgent::remainingDistance() const {
    return world_ ? world_->RemainingDistance(*this) : 0.0f;
}

void NavMeshAgent::OnEnable() {
    gameObject->scene().service<NavigationWorld>().Add(*this);
}

void NavMeshAgent::OnDisable() {
    if (world_)
        world_->Remove(*this);
}

void NavMeshAgent::LateUpdate() {
    // Each enabled agent makes this call, so the world must step the crowd for just one of them
    // per frame.
    if (world_)
        world_->StepOncePerFrame();
}

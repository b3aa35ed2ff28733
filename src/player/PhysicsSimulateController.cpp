/*
 * Turns the engine's own physics stepping off at start, so that the step made in LateUpdate is the
 * only regular one.
 */
#include "player/PhysicsSimulateController.h"

#include "platform/objects/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Time.h"

int PhysicsSimulateController::ExecutionOrder() const {
    return kExecutionOrder;
}

void PhysicsSimulateController::Start() {
    Physics::autoSimulation = false;
}

void PhysicsSimulateController::LateUpdate() {
    gameObject->scene().service<PhysicsWorld>().Simulate(Time::deltaTime());
}

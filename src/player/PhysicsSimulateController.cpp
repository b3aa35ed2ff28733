#include "player/PhysicsSimulateController.h"

#include "platform/Physics.h"
#include "platform/PhysicsWorld.h"
#include "platform/Scene.h"
#include "platform/Time.h"

int PhysicsSimulateController::ExecutionOrder() const { return kExecutionOrder; }

void PhysicsSimulateController::Start() {
    Physics::autoSimulation = false;
}

void PhysicsSimulateController::LateUpdate() {
    gameObject->scene().service<PhysicsWorld>().Simulate(Time::deltaTime());
}

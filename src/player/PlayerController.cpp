/*
 * Turns joystick state into body velocity and facing once per frame in LateUpdate. The input
 * methods just set isInput and show or hide the joystick; Turn and Walk read that state later, so
 * nothing moves at the moment of a press. Both map the stick through the same camera heading, but
 * facing can follow a shooting target while the velocity still follows the stick. Start must have
 * found the rigid body before Walk can move anything.
 */
#include "player/PlayerController.h"

#include <string>

#include "platform/math/MathUtil.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/FieldPanel.h"
#include "player/VJHandler.h"

namespace {

glm::vec3 Flat(const glm::vec3& vector) {
    return {vector.x, 0.0f, vector.z};
}

}  // namespace

void PlayerController::StartInput() {
    if (!isControllEnabled)
        return;
    isInput = true;
    SetJoystickActive(true);
}

void PlayerController::StartKeyInput() {
    if (isControllEnabled)
        isInput = true;
}

void PlayerController::EndInput() {
    isInput = false;
    SetJoystickActive(false);
}

void PlayerController::SetActiveControll(bool state) {
    isControllEnabled = state;
    // Switching control off also ends input under way, so the character glides to a stop.
    // Switching it on does not resume input; a new StartInput or StartKeyInput is needed.
    if (!state)
        EndInput();
}

glm::quat PlayerController::CameraHeading(const Transform* camera) {
    if (!camera)
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return MathUtil::Euler({0.0f, camera->eulerAngles().y, 0.0f});
}

glm::vec3 PlayerController::WorldInput() const {
    const VJHandler* joystick = VJHandler::instance;
    return joystick ? CameraHeading(camTransform) * joystick->InputDistance : glm::vec3(0.0f);
}

void PlayerController::Awake() {
    RegisterInstance();
}

void PlayerController::Start() {
    rBody = GetComponent<Rigidbody>();
    if (Camera* camera = Camera::main())
        camTransform = &camera->transform();
}

void PlayerController::LateUpdate() {
    const float deltaTime = Time::deltaTime();
    Turn(deltaTime);
    Walk(deltaTime);
}

void PlayerController::Turn(float deltaTime) {
    const glm::vec3 look = LookVector();
    // A zero vector gives no direction to face, so the body keeps its last rotation.
    if (!rotateTransform || (look.x == 0.0f && look.z == 0.0f))
        return;
    const float rate = combatLinks.ShootTarget() ? aimingRotSpeed : rotSpeed;
    const glm::quat facing = MathUtil::LookRotation(look);
    // The blend factor grows with frame time: at rate 12 and a 0.02 s frame it covers 0.24 of the
    // remaining angle.
    rotateTransform->SetRotation(MathUtil::Slerp(rotateTransform->rotation(), facing, rate * deltaTime));
}

void PlayerController::Walk(float deltaTime) {
    float speed = 0.0f;
    isWalking = isInput;
    if (isInput) {
        // Written only during input, so after release the glide keeps the last direction.
        walkDir = WorldInput();
        speed = walkSpeed;
    } else {
        // From speed 5 at 30 per second, the stop takes about 0.17 seconds.
        speed = MathUtil::MoveTowards(wSpeed, 0.0f, walkStopSpeed * deltaTime);
    }
    wSpeed = speed;
    if (!rBody)
        return;
    const glm::vec3 move = walkDir * (combatLinks.SpeedMultiplier() * speed);
    // The body's own vertical velocity is added back, so that walking does not cancel a fall.
    rBody->SetVelocity({move.x, move.y + rBody->velocity().y, move.z});
}

glm::vec3 PlayerController::LookVector() const {
    // Flattened, so a target higher or lower than the character does not tilt the body.
    if (const Transform* target = combatLinks.ShootTarget())
        return Flat(target->position() - transform().position());
    const VJHandler* joystick = VJHandler::instance;
    return joystick ? Flat(CameraHeading(camTransform) * joystick->InputDirection) : glm::vec3(0.0f);
}

void PlayerController::SetJoystickActive(bool active) {
    if (VJHandler* joystick = VJHandler::instance)
        joystick->gameObject->SetActive(active);
}

void PlayerController::Inspect(FieldPanel& inspector) {
    inspector.Float("walk speed", walkSpeed);
    inspector.Float("walk stop speed", walkStopSpeed);
    inspector.Float("turn rate", rotSpeed);
    inspector.Float("aiming turn rate", aimingRotSpeed);
    inspector.Bool("control enabled", isControllEnabled);
    inspector.Note("speed", std::to_string(wSpeed));
}

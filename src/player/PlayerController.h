#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"
#include "player/PlayerCombatLinks.h"

class DetectRadar;
class Rigidbody;
class RoomChecker;

// Walks the character: the joystick's input, turned by the camera's heading, becomes the velocity of
// the character's rigid body, and the visible body turns toward the walking direction, or toward the
// shooting target when there is one. After release the character glides on in its last direction,
// slowing by `walkStopSpeed`.
class PlayerController : public Component, public SingleInstance<PlayerController> {
  public:
    float walkSpeed = 5.0f;
    float walkStopSpeed = 30.0f;           // speed units per second after release
    float rotSpeed = 12.0f;                // spherical blend factor per second toward the walking direction
    float aimingRotSpeed = 16.0f;          // the same toward the shooting target
    Transform* rotateTransform = nullptr;  // the visible body that turns
    Transform* getBulletTransform = nullptr;  // the point enemy turrets aim at
    DetectRadar* detectRadar = nullptr;
    RoomChecker* roomChecker = nullptr;
    bool isControllEnabled = true;
    bool isInput = false;
    bool isWalking = false;
    float wSpeed = 0.0f;
    glm::vec3 walkDir{0.0f};
    Rigidbody* rBody = nullptr;         // found at start-up
    Transform* camTransform = nullptr;  // the main camera, found at start-up
    PlayerCombatLinks combatLinks;      // the shooter's target, the fever's speed, the weapon in hand

    // Finger down on the play area: shows the joystick, if control is enabled.
    void StartInput();
    // Steering by keys: like StartInput, but the joystick stays hidden.
    void StartKeyInput();
    // Finger up (also the end of key steering, loss of control and the world finish): hides the joystick.
    void EndInput();
    void SetActiveControll(bool state);

    // The turn about world up that the camera's yaw gives; the identity without a camera.
    static glm::quat CameraHeading(const Transform* camera);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void Inspect(FieldPanel& inspector) override;

  private:
    void Turn(float deltaTime);
    void Walk(float deltaTime);
    glm::vec3 LookVector() const;
    // The joystick's strength-scaled input turned into the world by the camera's heading.
    glm::vec3 WorldInput() const;
    void SetJoystickActive(bool active);
};

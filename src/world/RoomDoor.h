#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/objects/Component.h"

// A swinging door leaf: open requests are counted, so the door stays open until every opener has
// asked it to close again; it turns towards its pose at a steady angular speed.
class RoomDoor : public Component {
  public:
    // Rotations closer than this (dot product of the quaternions) count as the same pose.
    static constexpr float kSamePoseDot = 0.999999f;

    glm::vec3 openRotAngles{0.0f, 90.0f, 0.0f};
    float rotSpeed = 180.0f;
    glm::quat closedRot{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat openRot{1.0f, 0.0f, 0.0f, 0.0f};
    int32_t openCount = 0;

    // The poses are taken when the door wakes rather than at its Start, so that a request in its first
    // frame (its room opening with the character already in one of its areas) turns it the right way.
    void Awake() override;
    void OpenDoor();
    void CloseDoor();

  private:
    Routine DoorRoutine(glm::quat targetRotation);
};

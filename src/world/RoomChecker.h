#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "platform/objects/Component.h"
#include "platform/objects/LayerMask.h"
#include "platform/objects/WeakRef.h"

class Room;

// Finds the room the player stands in, every frame, with a sphere cast down onto the floor; entering
// another room hands its framing to the follow camera.
class RoomChecker : public Component {
  public:
    WeakRef<Room> currentRoom;
    LayerMask layerMask = LayerMask::Everything;
    float castSphereRadius = 0.3f;
    float castHeight = 1.0f;
    float castDist = 3.0f;
    glm::vec3 floorPoint{0.0f};
    bool isStoped = false;

    void Update() override;
    // True stops the check, false resumes it.
    void SetActiveChecker(bool value);

  private:
    void CheckFloor();
};

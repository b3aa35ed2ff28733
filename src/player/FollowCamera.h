#pragma once

#include <glm/vec3.hpp>

#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"
#include "player/FollowCameraSettings.h"

class Camera;
class VirtualCamera;

// Frames the character through the virtual camera on its own object: viewing angles, distance and aim
// offset, blended from wherever they are to a room's framing when the character enters the room.
class FollowCamera : public Component, public SingleInstance<FollowCamera> {
  public:
    FollowCameraSettings followCameraSettings;
    FollowCameraSettings currFollowCameraSettings;
    FollowCameraSettings lastFollowCameraSettings;
    Camera* camera = nullptr;  // the main camera, found at start-up
    float transitionTime = 1.0f;
    glm::vec3 targetFollowOffset{0.0f};  // current viewing angles, degrees
    float targetDist = 0.0f;
    glm::vec3 targetTrackedObjectOffset{0.0f};
    bool stoped = false;
    bool isInTransition = false;
    VirtualCamera* virtualCamera = nullptr;  // on the same object, found at start-up

    // Starts a blend from the current framing to `roomFollowCameraSettings`.
    void SetFollowCameraSettings(const FollowCameraSettings& roomFollowCameraSettings);
    // With false the virtual camera goes off and the view stays where it is.
    void SetActiveFollower(bool value);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void Inspect(FieldPanel& inspector) override;

  private:
    Routine TransitionRoutine(FollowCameraSettings from, FollowCameraSettings to);
    void HoldFraming(const FollowCameraSettings& settings);
};

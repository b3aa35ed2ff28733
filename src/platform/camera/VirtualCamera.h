#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/WeakRef.h"

class Scene;

// A camera placement that the main camera's CameraBrain can take on. It sits at its `follow` object
// plus `followOffset` (world axes), or at its own object when it follows nothing, and looks at its
// `lookAt` object plus `aimOffset` (world axes), or along its own object's facing when it looks at
// nothing. It is live while it is enabled on an active object; the brain takes the live camera of
// highest priority, the one that went live last among equals.
class VirtualCamera : public Component {
  public:
    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float fieldOfView = 60.0f;
    };

    int32_t priority = 10;
    WeakRef<GameObject> follow;
    glm::vec3 followOffset{0.0f, 10.0f, -10.0f};
    WeakRef<GameObject> lookAt;
    glm::vec3 aimOffset{0.0f};
    float fieldOfView = 60.0f;  // vertical, degrees

    Pose CurrentPose() const;
    bool isLive() const { return isActiveAndEnabled(); }

    // The live camera of `scene` the brain should show, or nullptr.
    static VirtualCamera* Chosen(Scene& scene);

    void OnEnable() override;
    void OnDisable() override;
    void Inspect(FieldPanel& inspector) override;

  private:
    // The scene's live cameras in the order they went live.
    struct LiveList {
        std::vector<VirtualCamera*> cameras;
    };

    glm::vec3 FollowedPosition() const;
    glm::quat AimRotation(const glm::vec3& position) const;
    void LeaveLiveList();

    Scene* liveIn_ = nullptr;
};

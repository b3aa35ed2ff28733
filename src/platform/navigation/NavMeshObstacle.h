#pragma once

#include <glm/vec3.hpp>

#include "platform/objects/Component.h"

class NavigationWorld;

// A disc that agents steer around and are pushed away from, such as the player's character. It follows
// its transform every frame; it does not change the mesh. Disabling the component removes it.
class NavMeshObstacle : public Component {
  public:
    float radius = 0.5f;
    float height = 2.0f;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class NavigationWorld;
    // Kept by the navigation world while the obstacle is enabled.
    NavigationWorld* world_ = nullptr;
    int crowdIndex_ = -1;  // -1 while off the mesh
    glm::vec3 lastPosition_{0.0f};
};

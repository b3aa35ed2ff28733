#pragma once

#include "platform/objects/Component.h"

class NavigationWorld;

// Where the crowd is watched from, such as the player's character: agents within fineSteeringRange of
// it steer as they ask; farther ones steer as agents in a crowd do (low-quality avoidance at most, no
// per-frame shortcut along the path). Fine steering far from the screen is not seen, and in a big crowd
// it is most of the crowd's cost. Without an enabled focus every agent steers as it asks; with several,
// the last enabled counts.
class NavMeshSteeringFocus : public Component {
  public:
    float fineSteeringRange = 15.0f;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class NavigationWorld;
    NavigationWorld* world_ = nullptr;  // kept by the navigation world while the focus is enabled
};

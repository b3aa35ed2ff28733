#pragma once

#include <cstdint>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"

class PlayerHat;
class Transform;

// The hats on the character's head, all hidden but the worn one.
class PlayerHatsController : public Component, public SingleInstance<PlayerHatsController> {
  public:
    Transform* hatsTransform = nullptr;  // the hat holder on the head
    std::vector<PlayerHat*> playerHats;  // found under it at start-up, hidden ones too

    void Awake() override;
    // Shows the hats of `hatID` and hides every other.
    void OnHatEquip(int32_t hatID);
};

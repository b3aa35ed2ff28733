#pragma once

#include "platform/Component.h"

// Base of the collision shapes. A trigger reports contacts (OnTriggerEnter/Stay/Exit) instead of
// blocking. The shape sits on its object's transform; the object's tag and layer are the collider's.
class Collider : public Component {
public:
    bool isTrigger = false;
};

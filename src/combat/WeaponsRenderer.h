#pragma once

#include "platform/objects/Component.h"

// Marks the object that holds the weapon models in the character's hand.
class WeaponsRenderer : public Component {};

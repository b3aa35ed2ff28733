#pragma once

#include <vector>

#include "platform/render/SpritePicture.h"

// The pictures of the things the player carries, in their own colours: coin, brick (brick_steel,
// brick_sand), loot (a generic loot gem), tube (tube_copper, tube_teal, tube_steel), key, bomb, canister,
// saw, wrench, battery, insulator, screw, brain, crowbar.
class ItemPictures {
  public:
    static const std::vector<SpritePicture>& All();
};

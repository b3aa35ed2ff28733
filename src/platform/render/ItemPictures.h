#pragma once

#include <vector>

#include "platform/render/SpritePicture.h"

// The pictures of the things the player carries, in their own colours: coin, brick, loot (a generic
// loot gem), tube, key, bomb, canister, saw, wrench, battery, insulator, screw, brain, crowbar.
class ItemPictures {
  public:
    static const std::vector<SpritePicture>& All();
};

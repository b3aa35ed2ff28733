#pragma once

#include <vector>

#include "platform/render/SpritePicture.h"

// The icons of the weapon kinds, side views with the muzzle to the right: pistol, smg, rifle, shotgun.
class WeaponPictures {
  public:
    static const std::vector<SpritePicture>& All();
};

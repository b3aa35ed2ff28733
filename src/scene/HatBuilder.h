#pragma once

#include <vector>

#include "scene/ShopContent.h"

class GameObject;
class PlayerHatsController;
class Scene;

// The hats of the hat shop as worn on the character: under a "Hats" holder on the head, one hidden
// object per hat built from simple shapes in its style and colour, each carrying its id as a PlayerHat.
class HatBuilder {
  public:
    // The holder sits on `torso` (the joint the head turns with), at the crown of a head of `headSize`.
    static PlayerHatsController* Build(Scene& scene, GameObject& torso, float headSize,
                                       const std::vector<HatContent>& hats);

  private:
    static void BuildHat(Scene& scene, GameObject& holder, const HatContent& hat, int id);
};

#pragma once

#include <string>

#include "components/PlayerDistanceVisual.h"

class Material;

// Sets a float of its object's own material from the character's distance (a glow that brightens as the
// character comes near).
class MaterialValueByPlayerDistance : public PlayerDistanceVisual {
  public:
    std::string propertyName;
    Material* material = nullptr;  // the renderer's own copy, made at start-up

    void Start() override;
    void OnEnable() override;

  protected:
    void ApplyValue(float value) override;
};

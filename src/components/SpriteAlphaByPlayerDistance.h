#pragma once

#include "components/PlayerDistanceVisual.h"

class SpriteRenderer;

// Sets a sprite's opacity from the character's distance; the sprite keeps its colour.
class SpriteAlphaByPlayerDistance : public PlayerDistanceVisual {
  public:
    WeakRef<SpriteRenderer> targetSpriteRenderer;

  protected:
    void ApplyValue(float value) override;
};

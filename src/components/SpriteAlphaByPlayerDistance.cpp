/*
 * Writes the value straight to the sprite's alpha, skipping a missing sprite.
 */
#include "components/SpriteAlphaByPlayerDistance.h"

#include "platform/render/SpriteRenderer.h"

void SpriteAlphaByPlayerDistance::ApplyValue(float value) {
    if (SpriteRenderer* sprite = targetSpriteRenderer.get())
        sprite->color.a = value;
}

/*
 * Each frame advances the phase and blends the sprite's alpha or whole colour by the result. The
 * phase runs on even without a sprite.
 */
#include "components/SinSpriteColorChanger.h"

#include "platform/math/MathUtil.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"

void SinSpriteColorChanger::Start() {
    spriteRenderer = GetComponent<SpriteRenderer>();
}

void SinSpriteColorChanger::Update() {
    // Maps the sine from -1..1 to 0..1; the resting sine of 0 becomes 0.5, the middle of the
    // range.
    sinValue = (phase.Advance(isActive, speed, Time::deltaTime()) + 1.0f) / 2.0f;
    if (spriteRenderer == nullptr)
        return;
    if (onlyAlpha) {
        const float alpha = alphaRange.minVal + (alphaRange.maxVal - alphaRange.minVal) * sinValue;
        spriteRenderer->color.a = MathUtil::Clamp01(alpha);
    } else {
        spriteRenderer->color = MathUtil::Lerp(startColor, endColor, sinValue);
    }
}

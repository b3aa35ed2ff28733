/*
 * Forwards static calls to the scene's instance, which picks pooled objects for bursts and pop-ups
 * and passes banner text on. Shake goes straight to CameraShake's own instance instead. A burst
 * emitter is restyled at each use, while a pop-up is first looked up by key, so that a running
 * count can continue. Awake has to register the instance before bursts, pop-ups or banners have
 * any effect.
 */
#include "ui/FeedbackEffects.h"

#include <algorithm>

#include "platform/render/ParticleBurst.h"
#include "player/CameraShake.h"
#include "ui/Banner.h"
#include "ui/PopUpText.h"

namespace {

// Paper bits in the game's palette, thrown high and drifting down.
void StyleConfetti(ParticleBurst& burst, size_t variant) {
    static const glm::vec4 kColours[] = {{1.0f, 0.42f, 0.42f, 1.0f},
                                         {1.0f, 0.82f, 0.3f, 1.0f},
                                         {0.4f, 0.8f, 1.0f, 1.0f},
                                         {0.55f, 0.9f, 0.45f, 1.0f}};
    // The modulo keeps the index inside the table: variant 5 would take colour 1.
    const glm::vec4 colour = kColours[variant % std::size(kColours)];
    // The emitters share their random sequence, so each throws at its own speed and spread to part them.
    const auto step = static_cast<float>(variant);
    burst.count = 60;
    // Variants 0 to 3 throw at 9.0, 10.1, 11.2 and 12.3, with cone angles of 32, 39, 46 and 53.
    burst.speed = 9.0f + 1.1f * step;
    burst.speedSpread = 0.6f;
    burst.coneAngle = 32.0f + 7.0f * step;
    burst.gravity = 9.0f;
    burst.lifetime = 1.6f;
    burst.size = 0.35f;
    burst.endSize = 0.25f;
    burst.startColor = colour;
    // Same colour at zero alpha, so the paper fades out without changing hue.
    burst.endColor = {colour.r, colour.g, colour.b, 0.0f};
    burst.sprite = "square";
}

// A quick ring of bright sparks low over the floor.
void StyleSparkle(ParticleBurst& burst) {
    burst.count = 36;
    burst.speed = 6.0f;
    burst.speedSpread = 0.3f;
    burst.coneAngle = 80.0f;
    burst.gravity = 6.0f;
    burst.lifetime = 0.7f;
    burst.size = 0.4f;
    burst.endSize = 0.0f;
    burst.startColor = {1.0f, 0.95f, 0.6f, 1.0f};
    burst.endColor = {1.0f, 0.75f, 0.3f, 0.0f};
    burst.sprite = "circle";
}

}  // namespace

void FeedbackEffects::Awake() {
    RegisterInstance();
}

void FeedbackEffects::Burst(BurstStyle style, glm::vec3 position) {
    if (instance)
        instance->PlayBurst(style, position);
}

void FeedbackEffects::PopUp(int32_t key, glm::vec3 position, int64_t amount, glm::vec4 colour) {
    if (instance)
        instance->ShowPopUp(key, position, amount, colour);
}

void FeedbackEffects::ShowBanner(const std::string& text) {
    if (instance && instance->banner)
        instance->banner->Show(text);
}

void FeedbackEffects::Shake(float strength) {
    if (CameraShake::instance)
        CameraShake::instance->Shake(strength);
}

// Confetti takes several emitters at once, one per colour, so that the colours mix in the air.
void FeedbackEffects::PlayBurst(BurstStyle style, glm::vec3 position) {
    const size_t emitters = style == BurstStyle::Confetti ? 4 : 1;
    // The check for an empty pool also protects the index and the modulo below.
    for (size_t variant = 0; variant < emitters && !bursts.empty(); ++variant) {
        ParticleBurst& burst = *bursts[nextBurst_];
        // Both styles advance the same index. With six emitters and the index at 4, confetti takes
        // 4, 5, 0 and 1 and leaves it at 2.
        nextBurst_ = (nextBurst_ + 1) % bursts.size();
        // Both style functions write the same set of fields, because a reused emitter still holds
        // the look of its last burst; a field set in one belongs in the other too.
        if (style == BurstStyle::Confetti)
            StyleConfetti(burst, variant);
        else
            StyleSparkle(burst);
        burst.transform().SetPosition(position);
        burst.Play();
    }
}

void FeedbackEffects::ShowPopUp(int32_t key, glm::vec3 position, int64_t amount, glm::vec4 colour) {
    if (PopUpText* popUp = PopUpFor(key))
        popUp->Show(key, position, amount, colour);
}

PopUpText* FeedbackEffects::PopUpFor(int32_t key) {
    // An idle pop-up has key -1, so a search for a key from 0 up finds only one that is still
    // counting it.
    const auto showing = std::find_if(popUps.begin(), popUps.end(),
                                      [key](const PopUpText* popUp) { return popUp->key == key; });
    if (showing != popUps.end())
        return *showing;
    if (popUps.empty())
        return nullptr;
    // Taken in turn even if it is still showing another key; its Show then drops that count and
    // starts anew.
    PopUpText* next = popUps[nextPopUp_];
    nextPopUp_ = (nextPopUp_ + 1) % popUps.size();
    return next;
}

/*
 * Plays the flight of one pooled number. SetData fills it in, then SetDrop places it, shows it and
 * starts DropRoutine, which moves and fades it frame by frame and at the end returns it through
 * DisableAndEnqueue. The controller's instance must exist, since it supplies both settings and
 * queue.
 */
#include "loot/DamageDrop.h"

#include <glm/geometric.hpp>

#include "core/StringFormats.h"
#include "loot/DamageDropController.h"
#include "platform/math/MathUtil.h"
#include "platform/time/Time.h"
#include "platform/ui/TextLabel.h"

namespace {

// Closer than this to the camera a number does not drift.
constexpr float kSameSpot = 0.00001f;

}  // namespace

void DamageDrop::SetData(int32_t damageAmount, const glm::vec4& textColor, float scale) {
    // Replacing the whole colour also undoes the alpha left by the number's previous flight.
    textMesh->color = textColor;
    textMesh->text = StringFormats::FormatInt(damageAmount, 3);
    transform().SetLocalScale(glm::vec3(scale));
}

void DamageDrop::SetDrop(const glm::vec3& startPos) {
    transform().SetPosition(startPos);
    SetActive(true);
    StartCoroutine(DropRoutine(startPos));
}

void DamageDrop::DisableAndEnqueue() {
    SetActive(false);
    DamageDropController::instance->Enqueue(this);
}

void DamageDrop::SetActive(bool value) {
    gameObject->SetActive(value);
}

// startPos is a copy because the coroutine outlives the call that starts it, and a reference could
// dangle.
Routine DamageDrop::DropRoutine(glm::vec3 startPos) {
    const DamageDropController& settings = *DamageDropController::instance;
    const float dropTime = settings.dropTime;
    const glm::vec3 camUp = settings.camTransform ? settings.camTransform->up() : glm::vec3(0.0f, 1.0f, 0.0f);
    // With no camera `away` becomes zero, so dir is zero too and the number only rises.
    const glm::vec3 camPos = settings.camTransform ? settings.camTransform->position() : startPos;
    const glm::vec3 away = startPos - camPos;
    const glm::vec3 dir = glm::length(away) < kSameSpot ? glm::vec3(0.0f) : glm::normalize(away);
    for (float t = 0.0f; t < dropTime;) {
        t += Time::deltaTime();
        // The last step can overshoot: 0.79 s plus a 0.02 s frame over 0.8 s gives u = 1.0125, so
        // the drift uses the clamped h.
        const float u = t / dropTime;
        const float h = MathUtil::Clamp01(u);
        transform().SetPosition(startPos + dir * (settings.dropDistance * h) +
                                camUp * (settings.dropHeight * settings.yDropCurve.Evaluate(u)));
        textMesh->color.a = settings.fadeCurve.Evaluate(u);
        co_await NextFrame();
    }
    DisableAndEnqueue();
}

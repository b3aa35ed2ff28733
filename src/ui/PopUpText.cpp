/*
 * Show sets the number and restarts RiseRoutine, which moves and fades the label; the key marks
 * the count as running until the routine ends or the object is disabled.
 */
#include "ui/PopUpText.h"

#include <string>

#include "platform/math/MathUtil.h"
#include "platform/time/Time.h"
#include "platform/ui/TextLabel.h"

void PopUpText::Show(int32_t countedKey, glm::vec3 position, int64_t amount, glm::vec4 colour) {
    // Compared before the key is overwritten: 2 added to a running 5 shows 7, while a new key
    // shows 2.
    count = key == countedKey ? count + amount : amount;
    key = countedKey;
    if (label)
        label->text = "+" + std::to_string(count);
    // A routine left running would clear the key in the middle of the new rise.
    StopAllCoroutines();
    StartCoroutine(RiseRoutine(position, colour));
}

void PopUpText::OnDisable() {
    key = -1;
}

Routine PopUpText::RiseRoutine(glm::vec3 from, glm::vec4 colour) {
    for (float elapsed = 0.0f; elapsed < kSeconds; elapsed += Time::deltaTime()) {
        const float t = elapsed / kSeconds;
        // Quick at first, slowing as it goes; it fades over the last half.
        const float rise = 1.0f - (1.0f - t) * (1.0f - t);
        transform().SetPosition(from + glm::vec3(0.0f, kRiseUnits * rise, 0.0f));
        if (label)
            label->color = {colour.r, colour.g, colour.b, colour.a * MathUtil::Clamp01(2.0f - 2.0f * t)};
        co_await NextFrame();
    }
    key = -1;
    if (label)
        label->color.a = 0.0f;
}

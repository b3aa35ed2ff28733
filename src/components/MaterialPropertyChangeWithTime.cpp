/*
 * Runs each request as a coroutine of its own that moves a set of material floats from start to
 * end value frame by frame. Runs can overlap, and each that reaches its end fires `onComplete`.
 */
#include "components/MaterialPropertyChangeWithTime.h"

#include <algorithm>

#include "platform/math/MathUtil.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Time.h"

void MaterialPropertyChangeWithTime::BeginPropertiesChange() {
    // An empty list starts no run, so `onComplete` does not fire for it.
    if (!materialPropertyFloatDatas.empty())
        Begin(materialPropertyFloatDatas);
}

void MaterialPropertyChangeWithTime::BeginWithCustomSettings(
    const MaterialPropertyFloatData& materialPropertyFloatData) {
    Begin({materialPropertyFloatData});
}

void MaterialPropertyChangeWithTime::StopAll() {
    StopAllCoroutines();
}

void MaterialPropertyChangeWithTime::Begin(std::vector<MaterialPropertyFloatData> entries) {
    MeshRenderer* renderer = GetComponent<MeshRenderer>();
    if (renderer == nullptr)
        return;
    if (!updatedMaterial) {
        // Called for its effect, giving the renderer its own material, so that objects sharing the
        // old one do not change too; the coroutine then finds it as `sharedMaterial`.
        renderer->material();
        updatedMaterial = true;
    }
    StartCoroutine(ChangeProperties(std::move(entries)));
}

// The entries are a copy because finished ones are erased during the run.
Routine MaterialPropertyChangeWithTime::ChangeProperties(std::vector<MaterialPropertyFloatData> entries) {
    Material& material = *GetComponent<MeshRenderer>()->sharedMaterial;
    std::vector<float> timers(entries.size(), 0.0f);
    while (!entries.empty()) {
        for (size_t i = 0; i < entries.size(); ++i) {
            const MaterialPropertyFloatData& entry = entries[i];
            timers[i] += Time::deltaTime();
            // A time of 0 or less jumps straight to the curve's end, which also avoids dividing by
            // zero.
            const float fraction = entry.time > 0.0f ? MathUtil::Clamp01(timers[i] / entry.time) : 1.0f;
            material.SetFloat(entry.name, entry.startValue + (entry.endValue - entry.startValue) *
                                                                 entry.curve.Evaluate(fraction));
        }
        // Backwards, so that an erase does not shift entries still to be checked; both lists
        // shrink together to keep their indices matched.
        for (size_t i = entries.size(); i-- > 0;) {
            if (timers[i] >= entries[i].time) {
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
                timers.erase(timers.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        // Also waited after the last entry ends, so `onComplete` comes one frame after the final
        // values are set.
        co_await NextFrame();
    }
    onComplete.Invoke();
}

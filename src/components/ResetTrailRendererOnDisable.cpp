/*
 * Looks the trail up once in Awake and clears it on every disable; ResetTrail can also be called
 * directly, and does nothing without a trail.
 */
#include "components/ResetTrailRendererOnDisable.h"

#include "platform/render/TrailRenderer.h"

void ResetTrailRendererOnDisable::Awake() {
    trailRenderer = GetComponent<TrailRenderer>();
}

void ResetTrailRendererOnDisable::OnDisable() {
    ResetTrail();
}

void ResetTrailRendererOnDisable::ResetTrail() {
    if (trailRenderer != nullptr)
        trailRenderer->Clear();
}

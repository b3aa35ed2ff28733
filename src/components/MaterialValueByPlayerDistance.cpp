/*
 * Start caches the renderer's material, and ApplyValue writes each value it is given to the float
 * named by propertyName, or does nothing without a renderer.
 */
#include "components/MaterialValueByPlayerDistance.h"

#include "platform/render/MeshRenderer.h"

void MaterialValueByPlayerDistance::Start() {
    if (MeshRenderer* renderer = GetComponent<MeshRenderer>())
        material = &renderer->material();
}

void MaterialValueByPlayerDistance::OnEnable() {
    // Unlatching lets the edge value be written again after a re-enable, even if the character is
    // still out of range.
    fade.Unlatch();
}

void MaterialValueByPlayerDistance::ApplyValue(float value) {
    if (material != nullptr)
        material->SetFloat(propertyName, value);
}

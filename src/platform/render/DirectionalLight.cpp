/*
 * Passes the sun to the frame's render list and offers its two colours for editing.
 */
#include "platform/render/DirectionalLight.h"

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include "platform/render/RenderList.h"
#include "platform/ui/FieldPanel.h"

void DirectionalLight::CollectInto(RenderList& list) const {
    // The forward is negated, so the list gets the direction towards the sun.
    list.SetSun({-glm::normalize(transform().forward()), color, shadowColor});
}

void DirectionalLight::Inspect(FieldPanel& inspector) {
    glm::vec4 light(color, 1.0f);
    if (inspector.Color("colour", light))
        color = light;
    glm::vec4 shade(shadowColor, 1.0f);
    if (inspector.Color("shadow colour", shade))
        shadowColor = shade;
}

#pragma once

#include <glm/vec3.hpp>

#include "platform/render/Renderable.h"

// The sun: its light travels along its object's forward. Toon shading turns faces away from it to
// `shadowColor` over a soft band. The first enabled one in the scene lights the frame; without any, the
// renderer uses a default sun from the upper left behind the camera.
class DirectionalLight : public Renderable {
  public:
    glm::vec3 color{1.0f, 0.98f, 0.94f};
    glm::vec3 shadowColor{0.7f, 0.68f, 0.86f};

    void CollectInto(RenderList& list) const override;
    void Inspect(FieldPanel& inspector) override;
};

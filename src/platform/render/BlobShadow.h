#pragma once

#include <glm/vec3.hpp>

#include "platform/render/Renderable.h"

// A soft dark disc on the ground under its object (a character, a floating pick-up). It lies at
// `groundHeight` straight below the object and fades and shrinks as the object rises `fadeHeight` above it.
class BlobShadow : public Renderable {
  public:
    float radius = 0.5f;
    float opacity = 0.42f;
    float groundHeight = 0.0f;
    float fadeHeight = 3.0f;
    glm::vec3 color{0.2f, 0.14f, 0.34f};

    void CollectInto(RenderList& list) const override;
    void Inspect(FieldPanel& inspector) override;
};

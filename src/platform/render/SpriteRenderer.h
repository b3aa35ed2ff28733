#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "platform/render/Renderable.h"

// A picture of the sprite atlas (SpriteAtlas: "coin", "brick", "circle", ...) in the world, tinted by
// `color`. It faces the camera (a billboard) unless `faceCamera` is off; then it lies in its object's xy
// plane, facing the object's -z (turn the object 90 degrees about x to lay it on the floor). Drawn
// see-through over the world's meshes, tested against their depth, unless `overlay` is on: then it is
// drawn over everything, as the world's text labels are, so that an icon beside a label shows with it.
class SpriteRenderer : public Renderable {
  public:
    std::string sprite = "circle";
    glm::vec4 color{1.0f};
    glm::vec2 size{1.0f};  // world units, before the object's scale
    bool faceCamera = true;
    bool overlay = false;

    void CollectInto(RenderList& list) const override;
    void Inspect(FieldPanel& inspector) override;
};

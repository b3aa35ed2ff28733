#pragma once

#include <glm/vec3.hpp>
#include <memory>

#include "scene/ShapeKind.h"

struct Mesh;

// The built-in mesh that draws a content shape, and the scale that gives it a full size.
class ShapeMeshes {
  public:
    static std::shared_ptr<const Mesh> MeshOf(ShapeKind shape);
    // Capsules and cylinders are two units tall as built; the other shapes one unit every way.
    static glm::vec3 ScaleFor(ShapeKind shape, glm::vec3 size);
};

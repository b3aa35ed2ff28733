#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "scene/ShapeKind.h"

class GameObject;
class Material;
class Scene;
struct Mesh;

// The built-in mesh that draws a content shape, and the scale that gives it a full size.
class ShapeMeshes {
  public:
    static std::shared_ptr<const Mesh> MeshOf(ShapeKind shape);
    // Capsules and cylinders are two units tall as built; the other shapes one unit every way.
    static glm::vec3 ScaleFor(ShapeKind shape, glm::vec3 size);
    // A child "name" of `parent` drawing `shape` of full size `size`, centred at `position` of the parent.
    static GameObject* AddModel(Scene& scene, GameObject& parent, const std::string& name, ShapeKind shape,
                                glm::vec3 position, glm::vec3 size, std::shared_ptr<Material> material);
};

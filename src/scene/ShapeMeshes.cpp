/*
 * Draws content shapes with the built-in meshes. AddModel joins the other two methods: one picks
 * the mesh, the other turns a full size into the scale which that mesh needs.
 */
#include "scene/ShapeMeshes.h"

#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/render/MeshRenderer.h"

#include "platform/render/Shapes.h"

std::shared_ptr<const Mesh> ShapeMeshes::MeshOf(ShapeKind shape) {
    switch (shape) {
        case ShapeKind::Box:
            return Shapes::Box();
        case ShapeKind::Sphere:
            return Shapes::Sphere();
        case ShapeKind::Capsule:
            return Shapes::Capsule();
        case ShapeKind::Cylinder:
            return Shapes::Cylinder();
        case ShapeKind::Cone:
            return Shapes::Cone();
    }
    // Reached only by a value outside the enumerators, which is drawn as a box.
    return Shapes::Box();
}

// A capsule 1.8 tall gets a y scale of 0.9, and its two-unit mesh then stands 1.8 high; a box of
// that height keeps 1.8.
glm::vec3 ShapeMeshes::ScaleFor(ShapeKind shape, glm::vec3 size) {
    const bool twoUnitsTall = shape == ShapeKind::Capsule || shape == ShapeKind::Cylinder;
    return twoUnitsTall ? glm::vec3(size.x, size.y * 0.5f, size.z) : size;
}

GameObject* ShapeMeshes::AddModel(Scene& scene, GameObject& parent, const std::string& name, ShapeKind shape,
                                  glm::vec3 position, glm::vec3 size, std::shared_ptr<Material> material) {
    // The scale is on the model itself, so children added to it would be stretched too.
    GameObject* model = scene.CreateObject(name, &parent);
    model->transform.SetLocalPosition(position);
    model->transform.SetLocalScale(ScaleFor(shape, size));
    model->AddComponent<MeshRenderer>(MeshOf(shape), std::move(material));
    return model;
}

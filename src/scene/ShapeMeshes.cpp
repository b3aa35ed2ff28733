#include "scene/ShapeMeshes.h"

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
    return Shapes::Box();
}

glm::vec3 ShapeMeshes::ScaleFor(ShapeKind shape, glm::vec3 size) {
    const bool twoUnitsTall = shape == ShapeKind::Capsule || shape == ShapeKind::Cylinder;
    return twoUnitsTall ? glm::vec3(size.x, size.y * 0.5f, size.z) : size;
}

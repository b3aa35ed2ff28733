/*
 * Turns a collider's shape fields and scale into a Bullet shape and, for boxes, spheres and
 * capsules, a primitive with the same dimensions. BuildPhysicsShape swaps out an unusable scale,
 * lets BuildUncentred pick the builder by kind, then sets the origin of the local offset, which
 * the builders leave alone. Radii and box half extents pass through Extent, so they are finite and
 * at least kMinExtent. A mesh may yield no shape at all, and whoever places the result has to
 * check for that.
 */
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/physics/PhysicsBullet.h"
#include "platform/render/Mesh.h"

namespace {

// The sign is dropped, so a mirrored scale of -2 gives the same size as 2.
float Extent(float value) {
    return std::isfinite(value) ? std::max(std::abs(value), kMinExtent) : kMinExtent;
}

glm::vec3 FiniteOrZero(const glm::vec3& v) {
    return PhysicsGeometry::IsFinite(v) ? v : glm::vec3(0.0f);
}

float LargestOf(const glm::vec3& v) {
    return std::max(std::abs(v.x), std::max(std::abs(v.y), std::abs(v.z)));
}

// Bullet's capsule lies along y; these turn y onto the collider's axis.
btQuaternion CapsuleAxisRotation(int direction) {
    // Turning y by -90 degrees about z lands on +x.
    if (direction == 0)
        return btQuaternion(btVector3(0, 0, 1), -SIMD_HALF_PI);
    // Turning y by +90 degrees about x lands on +z.
    if (direction == 2)
        return btQuaternion(btVector3(1, 0, 0), SIMD_HALF_PI);
    return btQuaternion::getIdentity();
}

// Any value but 0 or 2 means y, which also keeps the index into the scale within 0 to 2.
int CapsuleAxis(int direction) {
    return direction == 0 || direction == 2 ? direction : 1;
}

PhysicsShape BuildBox(const Collider::Shape& shape, const glm::vec3& scale) {
    const glm::vec3 scaled = shape.size * scale * 0.5f;
    const glm::vec3 half(Extent(scaled.x), Extent(scaled.y), Extent(scaled.z));
    PhysicsShape built;
    built.shape = std::make_unique<btBoxShape>(ToBullet(half));
    built.primitive =
        PhysicsGeometry::Primitive{.kind = PhysicsGeometry::Primitive::Kind::Box, .halfExtents = half};
    return built;
}

PhysicsShape BuildSphere(const Collider::Shape& shape, const glm::vec3& scale) {
    // A sphere stays a sphere under uneven scale: radius 0.5 with scale (1, -3, 2) becomes 1.5.
    const float radius = Extent(shape.radius * LargestOf(scale));
    PhysicsShape built;
    built.shape = std::make_unique<btSphereShape>(radius);
    built.primitive =
        PhysicsGeometry::Primitive{.kind = PhysicsGeometry::Primitive::Kind::Sphere, .radius = radius};
    return built;
}

PhysicsShape BuildCapsule(const Collider::Shape& shape, const glm::vec3& scale) {
    const int axis = CapsuleAxis(shape.direction);
    const float axisScale = std::abs(scale[axis]);
    const float radialScale = std::max(std::abs(scale[(axis + 1) % 3]), std::abs(scale[(axis + 2) % 3]));
    const float radius = Extent(shape.radius * radialScale);
    const float scaledHeight = shape.height * axisScale;
    // The height includes both caps: height 2 with radius 0.5 leaves a half height of 0.5, while
    // height 0.8 would go negative and is cut to 0, a plain ball.
    const float halfHeight =
        std::isfinite(scaledHeight) ? std::max(scaledHeight * 0.5f - radius, 0.0f) : 0.0f;
    PhysicsShape built;
    built.shape = std::make_unique<btCapsuleShape>(radius, halfHeight * 2.0f);
    built.primitive = PhysicsGeometry::Primitive{
        .kind = PhysicsGeometry::Primitive::Kind::Capsule, .radius = radius, .halfHeight = halfHeight};
    built.local.setRotation(CapsuleAxisRotation(axis));
    return built;
}

// All three corners are checked before the triangle is added, so a rejected one leaves nothing
// behind.
bool AddTriangle(btTriangleMesh& triangles, const Mesh& mesh, size_t first, const glm::vec3& scale) {
    glm::vec3 corners[3];
    for (size_t corner = 0; corner < 3; ++corner) {
        const uint32_t index = mesh.indices[first + corner];
        if (index >= mesh.vertices.size())
            return false;
        corners[corner] = mesh.vertices[index] * scale;
        if (!PhysicsGeometry::IsFinite(corners[corner]))
            return false;
    }
    triangles.addTriangle(ToBullet(corners[0]), ToBullet(corners[1]), ToBullet(corners[2]), false);
    return true;
}

// Triangles with an index out of range or a non-finite corner are left out.
PhysicsShape BuildMesh(const Collider::Shape& shape, const glm::vec3& scale) {
    PhysicsShape built;
    if (!shape.mesh)
        return built;
    auto triangles = std::make_unique<btTriangleMesh>();
    int added = 0;
    // An incomplete last triple is ignored: 7 indices give triangles at 0 and 3 only.
    for (size_t first = 0; first + 2 < shape.mesh->indices.size(); first += 3)
        added += AddTriangle(*triangles, *shape.mesh, first, scale) ? 1 : 0;
    if (added == 0)
        return built;
    // Bullet's mesh shape points at the triangles without copying them, so they have to live as
    // long as the shape.
    built.shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    built.triangles = std::move(triangles);
    return built;
}

PhysicsShape BuildUncentred(const Collider::Shape& shape, const glm::vec3& scale) {
    switch (shape.kind) {
        case Collider::Shape::Kind::Box:
            return BuildBox(shape, scale);
        case Collider::Shape::Kind::Sphere:
            return BuildSphere(shape, scale);
        case Collider::Shape::Kind::Capsule:
            return BuildCapsule(shape, scale);
        case Collider::Shape::Kind::Mesh:
            return BuildMesh(shape, scale);
    }
    return {};
}

}  // namespace

PhysicsShape BuildPhysicsShape(const Collider::Shape& shape, const glm::vec3& scale) {
    const glm::vec3 finiteScale = PhysicsGeometry::IsFinite(scale) ? scale : glm::vec3(1.0f);
    PhysicsShape built = BuildUncentred(shape, finiteScale);
    // Only the origin is set, which keeps the rotation a capsule was given.
    built.local.setOrigin(ToBullet(FiniteOrZero(shape.center * finiteScale)));
    return built;
}

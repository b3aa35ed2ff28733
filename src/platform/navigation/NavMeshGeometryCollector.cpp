/*
 * Turns the colliders below a root object into world-space triangles for a navigation mesh build.
 * Collect filters the colliders and passes each to Add, which picks the overload for its shape.
 * Boxes, spheres and capsules are reduced to a centre and three half-edge vectors for AddBox,
 * while mesh colliders go triangle by triangle. Both ways end in AddFacing, which settles the
 * winding and appends to the geometry that Collect owns and the collector only refers to.
 */
#include "platform/navigation/NavMeshGeometryCollector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/objects/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"

namespace {

bool IsSolid(const Collider& collider, LayerMask layerMask) {
    return collider.enabled() && !collider.isTrigger() && layerMask.Contains(collider.gameObject->layer());
}

bool IsFinite(const glm::vec3& point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

// The columns are unit vectors without scale, so callers can multiply each by a world-space
// half-size.
glm::mat3 RotationAxes(const Transform& transform) {
    return glm::mat3_cast(transform.rotation());
}

// Mirroring makes a scale component negative; the absolute value keeps the radii and half-lengths
// derived from it positive.
glm::vec3 AbsoluteScale(const Transform& transform) {
    return glm::abs(transform.lossyScale());
}

}  // namespace

NavMeshGeometry NavMeshGeometryCollector::Collect(const GameObject& root, LayerMask layerMask) {
    NavMeshGeometry geometry;
    NavMeshGeometryCollector collector(geometry);
    for (const Collider* collider : root.GetComponentsInChildren<Collider>()) {
        if (IsSolid(*collider, layerMask))
            collector.Add(*collider);
    }
    return geometry;
}

// The cast pointer's static type selects the overload. A collider of no listed type adds nothing.
void NavMeshGeometryCollector::Add(const Collider& collider) {
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider))
        Add(*box);
    else if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
        Add(*sphere);
    else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider))
        Add(*capsule);
    else if (auto* mesh = dynamic_cast<const MeshCollider*>(&collider))
        Add(*mesh);
}

void NavMeshGeometryCollector::Add(const BoxCollider& box) {
    const glm::mat4 toWorld = box.transform().localToWorldMatrix();
    // The columns are the box's local axes in world space with scale included, so the half-edges
    // below need no separate scaling.
    const glm::mat3 linear(toWorld);
    const glm::mat3 halfAxes(linear[0] * box.size().x * 0.5f, linear[1] * box.size().y * 0.5f,
                             linear[2] * box.size().z * 0.5f);
    AddBox(glm::vec3(toWorld * glm::vec4(box.center(), 1.0f)), halfAxes);
}

void NavMeshGeometryCollector::Add(const SphereCollider& sphere) {
    const Transform& transform = sphere.transform();
    const glm::vec3 scale = AbsoluteScale(transform);
    // The largest scale component sizes all three axes: radius 0.5 under scale (1, 3, 2) gives
    // 1.5.
    const float radius = std::abs(sphere.radius()) * std::max({scale.x, scale.y, scale.z});
    AddBox(transform.TransformPoint(sphere.center()), RotationAxes(transform) * radius);
}

void NavMeshGeometryCollector::Add(const CapsuleCollider& capsule) {
    const Transform& transform = capsule.transform();
    const glm::vec3 scale = AbsoluteScale(transform);
    // Clamping keeps the column indices below within 0 to 2 whatever direction holds.
    const int axis = std::clamp(capsule.direction(), 0, 2);
    const int across1 = (axis + 1) % 3;
    const int across2 = (axis + 2) % 3;
    const float radius = std::abs(capsule.radius()) * std::max(scale[across1], scale[across2]);
    // The half-length never falls below the radius, so a short capsule becomes a cube. With
    // direction 1, radius 0.5, height 2 and scale (1, 2, 3), the radius is 1.5 and the half-length
    // 2.
    const float halfLength = std::max(std::abs(capsule.height()) * 0.5f * scale[axis], radius);
    glm::mat3 halfAxes = RotationAxes(transform);
    halfAxes[axis] *= halfLength;
    halfAxes[across1] *= radius;
    halfAxes[across2] *= radius;
    AddBox(transform.TransformPoint(capsule.center()), halfAxes);
}

void NavMeshGeometryCollector::Add(const MeshCollider& meshCollider) {
    const Mesh* mesh = meshCollider.sharedMesh().get();
    if (!mesh)
        return;
    const glm::mat4 toWorld = meshCollider.transform().localToWorldMatrix();
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale, which
    // the plain matrix would not.
    const glm::mat3 normalToWorld = glm::inverseTranspose(glm::mat3(toWorld));
    const size_t vertexCount = mesh->vertices.size();
    const bool hasNormals = mesh->normals.size() == vertexCount;
    // Comparing i + 2 with the size drops an incomplete last triple and avoids unsigned
    // wrap-around on an empty index list.
    for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
        const std::array<uint32_t, 3> corner{mesh->indices[i], mesh->indices[i + 1], mesh->indices[i + 2]};
        // A bad index costs only its own triangle; the rest of the mesh is still added.
        if (corner[0] >= vertexCount || corner[1] >= vertexCount || corner[2] >= vertexCount)
            continue;
        std::array<glm::vec3, 3> world;
        for (int k = 0; k < 3; ++k)
            world[k] = glm::vec3(toWorld * glm::vec4(mesh->vertices[corner[k]], 1.0f));
        // Vertex normals, when the mesh has them, say which side is the front whatever the winding.
        const glm::vec3 front =
            hasNormals ? normalToWorld *
                             (mesh->normals[corner[0]] + mesh->normals[corner[1]] + mesh->normals[corner[2]])
                       : glm::cross(world[1] - world[0], world[2] - world[0]);
        AddFacing(world[0], world[1], world[2], front);
    }
}

void NavMeshGeometryCollector::AddBox(const glm::vec3& center, const glm::mat3& halfAxes) {
    for (int axis = 0; axis < 3; ++axis) {
        const glm::vec3 u = halfAxes[(axis + 1) % 3];
        const glm::vec3 v = halfAxes[(axis + 2) % 3];
        for (float side : {-1.0f, 1.0f}) {
            // Serves both as the offset from the centre to the face and as its outward direction.
            const glm::vec3 normal = halfAxes[axis] * side;
            const glm::vec3 faceCenter = center + normal;
            const glm::vec3 a = faceCenter - u - v, b = faceCenter + u - v;
            const glm::vec3 c = faceCenter + u + v, d = faceCenter - u + v;
            // The corner order is the same for both sides of an axis, so AddFacing has to reverse
            // one of them.
            AddFacing(a, b, c, normal);
            AddFacing(a, c, d, normal);
        }
    }
}

void NavMeshGeometryCollector::AddFacing(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                                         const glm::vec3& front) {
    if (!IsFinite(a) || !IsFinite(b) || !IsFinite(c))
        return;  // a broken transform must not reach the voxeliser
    // Swapping b and c reverses the cross product. A zero dot product, as from a triangle without
    // area, keeps the given order.
    if (glm::dot(glm::cross(b - a, c - a), front) >= 0.0f)
        geometry_.AddTriangle(a, b, c);
    else
        geometry_.AddTriangle(a, c, b);
}

/*
 * Computes one outline normal per place in a mesh. Bake first gathers the distinct directions
 * found in each grid cell, then gives each vertex the normalised sum for its cell. Both passes
 * must use the same CellOf.
 */
#include "platform/render/OutlineNormals.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <map>
#include <tuple>
#include <vector>

#include "platform/render/Mesh.h"

namespace {

using Cell = std::tuple<long long, long long, long long>;

Cell CellOf(const glm::vec3& position) {
    auto snap = [](float value) { return std::llround(value / OutlineNormals::kWeldDistance); };
    return {snap(position.x), snap(position.y), snap(position.z)};
}

// Per-vertex normals: the mesh's own when it has one per vertex, else the sum of its triangles' normals.
std::vector<glm::vec3> VertexNormals(const Mesh& mesh) {
    // A count that does not match the vertices is treated as having no normals.
    if (mesh.normals.size() == mesh.vertices.size())
        return mesh.normals;
    std::vector<glm::vec3> normals(mesh.vertices.size(), glm::vec3(0.0f));
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (a >= normals.size() || b >= normals.size() || c >= normals.size())
            continue;
        // Left unnormalised, the cross product is twice the triangle's area long, so larger
        // triangles weigh more.
        const glm::vec3 face =
            glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    return normals;
}

glm::vec3 SafeNormalize(const glm::vec3& value, const glm::vec3& fallback) {
    const float length = glm::length(value);
    return length > 1e-6f ? value / length : fallback;
}

// Treats directions within about 0.8 degrees as one, so a flat side with several vertices at a
// corner does not pull the sum towards itself.
bool AlreadyCounted(const std::vector<glm::vec3>& directions, const glm::vec3& direction) {
    for (const glm::vec3& seen : directions) {
        if (glm::dot(seen, direction) > 0.9999f)
            return true;
    }
    return false;
}

}  // namespace

void OutlineNormals::Bake(Mesh& mesh) {
    const std::vector<glm::vec3> normals = VertexNormals(mesh);
    std::map<Cell, std::vector<glm::vec3>> directionsAt;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const glm::vec3 direction = SafeNormalize(normals[i], glm::vec3(0.0f));
        if (direction == glm::vec3(0.0f))
            continue;
        auto& directions = directionsAt[CellOf(mesh.vertices[i])];
        if (!AlreadyCounted(directions, direction))
            directions.push_back(direction);
    }
    mesh.smoothNormals.assign(mesh.vertices.size(), glm::vec3(0.0f, 1.0f, 0.0f));
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        glm::vec3 sum(0.0f);
        // A cell without directions yields a zero sum.
        for (const glm::vec3& direction : directionsAt[CellOf(mesh.vertices[i])])
            sum += direction;
        const glm::vec3 own = SafeNormalize(normals[i], glm::vec3(0.0f, 1.0f, 0.0f));
        // Three box faces sum to (1, 1, 1) and give about 0.577 per axis. Opposite normals cancel,
        // and the vertex then keeps its own.
        mesh.smoothNormals[i] = SafeNormalize(sum, own);
    }
}

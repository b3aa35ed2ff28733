#pragma once

#include <glm/vec3.hpp>
#include <vector>

// World-space triangles a navigation mesh is built from: a snapshot taken on the main thread and handed
// to the build worker. A triangle (a, b, c) faces the way cross(b - a, c - a) points: floors face up.
struct NavMeshGeometry {
    std::vector<float> vertices;  // x, y, z per vertex
    std::vector<int> triangles;   // three vertex indices per triangle

    int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
        for (const glm::vec3& corner : {a, b, c}) {
            triangles.push_back(vertexCount());
            vertices.insert(vertices.end(), {corner.x, corner.y, corner.z});
        }
    }
};

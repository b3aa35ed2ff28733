#include "platform/render/gl/GpuMeshCache.h"

#include <cmath>
#include <cstddef>
#include <glm/vec3.hpp>
#include <map>
#include <tuple>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/OutlineNormals.h"

namespace {

struct GpuVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec3 smoothNormal;
};

std::vector<GpuVertex> Interleave(const Mesh& mesh) {
    const bool hasNormals = mesh.normals.size() == mesh.vertices.size();
    const bool hasSmooth = mesh.smoothNormals.size() == mesh.vertices.size();
    std::vector<GpuVertex> vertices(mesh.vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const glm::vec3 normal = hasNormals ? mesh.normals[i] : glm::vec3(0.0f, 1.0f, 0.0f);
        vertices[i] = {mesh.vertices[i], normal, hasSmooth ? mesh.smoothNormals[i] : normal};
    }
    return vertices;
}

// Where a vertex of the hull sits and which way it is pushed out: the mesh's vertices that agree on both
// (the copies along a seam or a hard edge, which the baked outline normals make agree) are one vertex of
// the hull, so that it shades fewer.
using HullCorner = std::tuple<long long, long long, long long, float, float, float>;

HullCorner CornerOf(const GpuVertex& vertex) {
    auto snap = [](float value) { return std::llround(value / OutlineNormals::kWeldDistance); };
    return {snap(vertex.position.x), snap(vertex.position.y), snap(vertex.position.z),
            vertex.smoothNormal.x,   vertex.smoothNormal.y,   vertex.smoothNormal.z};
}

// The hull's vertices after the mesh's own, and its triangles after the mesh's: the mesh's triangles over
// them, wound the other way round.
void AppendHull(std::vector<GpuVertex>& vertices, std::vector<uint32_t>& indices) {
    const size_t meshVertices = vertices.size();
    std::map<HullCorner, uint32_t> cornerIndex;
    std::vector<uint32_t> hullVertexOf(meshVertices);
    for (size_t i = 0; i < meshVertices; ++i) {
        const auto [corner, added] =
            cornerIndex.try_emplace(CornerOf(vertices[i]), static_cast<uint32_t>(vertices.size()));
        if (added)
            vertices.push_back(vertices[i]);
        hullVertexOf[i] = corner->second;
    }
    const size_t meshIndices = indices.size();
    for (size_t i = 0; i < meshIndices; i += 3)
        indices.insert(indices.end(), {hullVertexOf[indices[i]], hullVertexOf[indices[i + 2]],
                                       hullVertexOf[indices[i + 1]]});
}

// Whole triangles whose corners all exist; anything else in the index list is left out.
std::vector<uint32_t> ValidTriangles(const Mesh& mesh) {
    std::vector<uint32_t> indices;
    indices.reserve(mesh.indices.size());
    const size_t count = mesh.vertices.size();
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        if (mesh.indices[i] < count && mesh.indices[i + 1] < count && mesh.indices[i + 2] < count)
            indices.insert(indices.end(), {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]});
    }
    return indices;
}

void Attribute(GLuint location, GLint floats, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

GpuMeshCache::~GpuMeshCache() {
    for (auto& [mesh, entry] : entries_)
        Free(entry);
}

const GpuMeshCache::Entry& GpuMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    auto found = entries_.find(mesh.get());
    // The same address may belong to a newer mesh once the old one is gone.
    if (found != entries_.end() && found->second.source.lock() != mesh) {
        Free(found->second);
        entries_.erase(found);
        found = entries_.end();
    }
    if (found == entries_.end())
        found = entries_.emplace(mesh.get(), Upload(mesh)).first;
    return found->second;
}

void GpuMeshCache::ForgetExpired() {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        if (entry->second.source.expired()) {
            Free(entry->second);
            entry = entries_.erase(entry);
        } else {
            ++entry;
        }
    }
}

GpuMeshCache::Entry GpuMeshCache::Upload(const std::shared_ptr<const Mesh>& mesh) {
    Entry entry;
    entry.source = mesh;
    std::vector<GpuVertex> vertices = Interleave(*mesh);
    std::vector<uint32_t> indices = ValidTriangles(*mesh);
    entry.meshIndexCount = static_cast<GLsizei>(indices.size());
    AppendHull(vertices, indices);
    glGenVertexArrays(1, &entry.vertexArray);
    glBindVertexArray(entry.vertexArray);
    glGenBuffers(1, &entry.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    Attribute(0, 3, offsetof(GpuVertex, position));
    Attribute(1, 3, offsetof(GpuVertex, normal));
    Attribute(2, 3, offsetof(GpuVertex, smoothNormal));
    glGenBuffers(1, &entry.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    return entry;
}

void GpuMeshCache::Free(Entry& entry) {
    glDeleteBuffers(1, &entry.vertexBuffer);
    glDeleteBuffers(1, &entry.indexBuffer);
    glDeleteVertexArrays(1, &entry.vertexArray);
    entry = {};
}

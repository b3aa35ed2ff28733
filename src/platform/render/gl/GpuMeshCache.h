#pragma once

#include "platform/render/gl/GlApi.h"

#include <memory>
#include <unordered_map>

struct Mesh;

// Meshes uploaded to the GPU, one vertex array each, made the first time a mesh is drawn and dropped
// once the mesh itself is gone. Vertex attributes 0..2 are position, normal and outline normal. Each
// upload holds the mesh's own triangles and, after as many indices again, its outline hull: the same
// triangles wound the other way round over the mesh's vertices welded where they sit together and
// agree on their outline normal (see ShaderSources).
class GpuMeshCache {
  public:
    struct Entry {
        std::weak_ptr<const Mesh> source;
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei meshIndexCount = 0;  // the mesh's own triangles, and as many for the hull after them
    };

    GpuMeshCache() = default;
    ~GpuMeshCache();
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;

    const Entry& Get(const std::shared_ptr<const Mesh>& mesh);
    // Frees the copies of meshes that no longer exist.
    void ForgetExpired();
    size_t size() const { return entries_.size(); }

  private:
    static Entry Upload(const std::shared_ptr<const Mesh>& mesh);
    static void Free(Entry& entry);

    std::unordered_map<const Mesh*, Entry> entries_;
};

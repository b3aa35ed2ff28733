#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/BoundingSphere.h"
#include "platform/render/ViewFrustum.h"

class Camera;
class Material;
class Scene;
struct Mesh;

// One drawn copy of a mesh. `params`: x fill amount, y emission, z outline width (reference pixels).
struct MeshInstance {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    glm::vec4 outlineColor{0.0f};
    glm::vec4 params{1.0f, 0.0f, 0.0f, 0.0f};
};

// Every copy of one mesh drawn the same way: one instanced draw (and one more for their outline).
struct MeshBatch {
    std::shared_ptr<const Mesh> mesh;
    bool transparent = false;
    bool outlined = false;
    bool filled = false;  // its instances show less than their whole mesh ("_FillAmount" below 1)
    std::vector<MeshInstance> instances;
};

// A picture of the sprite atlas on a flat square in the world, spanned by two axes from its centre.
struct SpriteInstance {
    glm::vec3 center{0.0f};
    glm::vec3 axisX{1.0f, 0.0f, 0.0f};  // half the width
    glm::vec3 axisY{0.0f, 1.0f, 0.0f};  // half the height, towards the picture's top
    glm::vec4 color{1.0f};
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
};

struct RibbonVertex {
    glm::vec3 position{0.0f};
    glm::vec4 color{1.0f};
};

// The frame's drawing work, gathered from the scene before any drawing: mesh batches (grouped by mesh
// and by how they are drawn; colours, fills and outlines travel with each instance), blob shadows on
// the ground, sprites and particles facing the camera, and trail ribbons as triangles. Built-in round
// shapes that are small on screen are batched as their coarser versions (Shapes::DetailLevels). Meshes,
// shadows and sprites wholly outside the camera's view (outlines included) are left out.
class RenderList {
  public:
    // Outline widths are in pixels of a screen this high; taller screens draw them wider.
    static constexpr float kOutlineReferenceHeight = 960.0f;

    // What the camera sees this frame, for components that face it.
    struct View {
        glm::mat4 viewProjection{1.0f};
        glm::vec3 position{0.0f};
        glm::vec3 forward{0.0f, 0.0f, 1.0f};
        glm::vec3 right{1.0f, 0.0f, 0.0f};
        glm::vec3 up{0.0f, 1.0f, 0.0f};
        glm::vec4 background{0.0f, 0.0f, 0.0f, 1.0f};
        // Screen pixels that one world unit spans at a depth of one unit (farther away: divide by depth).
        float pixelsPerUnit = 1.0f;
        ViewFrustum frustum;
    };

    // The sun: light comes from `towardSun`; faces turned away take the shadow tint.
    struct Sun {
        glm::vec3 towardSun{0.35f, 0.85f, -0.4f};
        glm::vec3 color{1.0f, 0.98f, 0.94f};
        glm::vec3 shadowColor{0.7f, 0.68f, 0.86f};
    };

    // Empties the list and gathers everything that the active, enabled objects of `scene` draw.
    void Collect(Scene& scene, const Camera& camera);
    void Clear();

    void AddMesh(const std::shared_ptr<const Mesh>& mesh, const Material& material, const glm::mat4& model);
    void AddShadow(const SpriteInstance& shadow);
    void AddSprite(const SpriteInstance& sprite);
    void AddOverlay(const SpriteInstance& sprite);
    void AddRibbonTriangle(const RibbonVertex& a, const RibbonVertex& b, const RibbonVertex& c);
    void SetSun(const Sun& sun) { sun_ = sun; }

    const View& view() const { return view_; }
    const Sun& sun() const { return sun_; }
    const std::vector<MeshBatch>& batches() const { return batches_; }
    // Soft discs on the ground, each filling its square (their uv goes unused).
    const std::vector<SpriteInstance>& shadows() const { return shadows_; }
    // Sorted far to near by Collect, so that see-through pictures blend in the right order.
    const std::vector<SpriteInstance>& sprites() const { return sprites_; }
    // Sprites drawn after everything else without the depth test, in the order they were added.
    const std::vector<SpriteInstance>& overlays() const { return overlays_; }
    const std::vector<RibbonVertex>& ribbons() const { return ribbons_; }
    size_t meshInstanceCount() const;

  private:
    struct BatchKey {
        const Mesh* mesh;
        bool transparent;
        bool outlined;
        bool filled;
        bool operator==(const BatchKey&) const = default;
    };
    struct BatchKeyHash {
        size_t operator()(const BatchKey& key) const;
    };

    void SetView(const Camera& camera);
    // The sphere around `mesh`, worked out once a frame for each mesh drawn.
    const BoundingSphere& BoundsOf(const Mesh& mesh);
    // How far, in world units at `depth`, an outline of `pixels` reaches out of its mesh.
    float OutlineReach(float pixels, float depth) const;
    // The version of `mesh` to draw for a copy placed in `placed` at `depth`, given how large it comes
    // out on screen.
    const std::shared_ptr<const Mesh>& DetailFor(const std::shared_ptr<const Mesh>& mesh,
                                                 const BoundingSphere& placed, float depth) const;
    bool InView(const SpriteInstance& sprite) const;
    void SortSprites();

    View view_;
    Sun sun_;
    std::vector<MeshBatch> batches_;
    std::unordered_map<BatchKey, size_t, BatchKeyHash> batchIndex_;
    std::unordered_map<const Mesh*, BoundingSphere> meshBounds_;
    std::vector<SpriteInstance> shadows_;
    std::vector<SpriteInstance> sprites_;
    std::vector<SpriteInstance> overlays_;
    std::vector<RibbonVertex> ribbons_;
};

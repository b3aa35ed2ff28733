#pragma once

#include <functional>
#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Renderable.h"

struct Mesh;

// Draws a shared mesh (a built-in shape from Shapes, or a procedural mesh) at its object with a material.
// Renderers that share both mesh and material cost one instanced draw between them, however many.
// A procedural mesh is read as it is each frame; to change one, assign a new shared mesh.
class MeshRenderer : public Renderable {
  public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
        : mesh(std::move(mesh)), sharedMaterial(std::move(material)) {}

    std::shared_ptr<const Mesh> mesh;
    // Possibly shared with other renderers; nullptr draws plain white.
    std::shared_ptr<Material> sharedMaterial;
    // Runs just before the mesh is read for a drawn frame, so that a procedural mesh only the screen
    // needs is built only for frames that are drawn (headless runs never collect).
    std::function<void()> beforeCollect;

    // This renderer's own material: the first call replaces sharedMaterial with a copy, so that changes
    // made through it stay on this renderer.
    Material& material();

    void CollectInto(RenderList& list) const override;
    void Inspect(FieldPanel& inspector) override;

  private:
    bool ownsMaterial_ = false;
};

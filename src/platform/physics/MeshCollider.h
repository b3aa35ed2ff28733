#pragma once

#include <memory>

#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"

// A static triangle mesh (floors, ramps); it never moves with a dynamic body. It follows its own
// transform like any static collider, even below a rigid body, and counts as static for triggers.
// The triangles are read when the mesh is assigned: to change them, assign a new mesh.
class MeshCollider : public Collider {
  public:
    const std::shared_ptr<const Mesh>& sharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { Configure(sharedMesh_, mesh); }

    Shape shape() const override { return {.kind = Shape::Kind::Mesh, .mesh = sharedMesh_.get()}; }

  private:
    std::shared_ptr<const Mesh> sharedMesh_;
};

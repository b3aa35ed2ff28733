#pragma once

#include <cstdint>
#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/navigation/NavMeshGeometry.h"
#include "platform/objects/LayerMask.h"

class BoxCollider;
class CapsuleCollider;
class Collider;
class GameObject;
class MeshCollider;
class SphereCollider;

// Gathers the walkable geometry below a root object, on the main thread: every enabled, solid (not
// trigger) collider of an active object whose layer is in `layerMask`, in world space. Boxes give 12
// triangles; spheres and capsules their bounding boxes; mesh colliders their own triangles.
class NavMeshGeometryCollector {
  public:
    static NavMeshGeometry Collect(const GameObject& root, LayerMask layerMask);

  private:
    explicit NavMeshGeometryCollector(NavMeshGeometry& geometry) : geometry_(geometry) {}

    void Add(const Collider& collider);

    void Add(const BoxCollider& box);
    void Add(const SphereCollider& sphere);
    void Add(const CapsuleCollider& capsule);
    void Add(const MeshCollider& mesh);
    // A box given by its centre and three half-edge vectors, every face turned outwards.
    void AddBox(const glm::vec3& center, const glm::mat3& halfAxes);
    void AddFacing(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& front);

    NavMeshGeometry& geometry_;
};

#pragma once

#include <memory>

#include "platform/Collider.h"
#include "platform/Mesh.h"

// A static triangle mesh (floors, ramps); it never moves with a dynamic body.
class MeshCollider : public Collider {
public:
    std::shared_ptr<const Mesh> sharedMesh;
};

/*
 * Forwards each query to the active scene's mesh, looked up afresh on every call so that no
 * pointer outlives a scene change or rebuild here.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/navigation/NavMeshData.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/objects/Scene.h"

namespace {

const NavMeshData* ActiveMesh() {
    return Scene::active ? Scene::active->service<NavigationWorld>().mesh() : nullptr;
}

}  // namespace

std::optional<NavMeshHit> NavMesh::SamplePosition(const glm::vec3& point, float maxDistance) {
    const NavMeshData* mesh = ActiveMesh();
    return mesh ? mesh->SamplePosition(point, maxDistance) : std::nullopt;
}

std::optional<NavMeshHit> NavMesh::Raycast(const glm::vec3& from, const glm::vec3& to) {
    const NavMeshData* mesh = ActiveMesh();
    // An empty result would mean that `to` was reached, so without a mesh the walk is blocked at
    // its start.
    return mesh ? mesh->Raycast(from, to) : NavMeshHit{from, 0.0f};
}

bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) {
    if (const NavMeshData* mesh = ActiveMesh())
        return mesh->CalculatePath(from, to, path);
    // Drops whatever an earlier query left in the caller's path.
    path = NavMeshPath{};
    return false;
}

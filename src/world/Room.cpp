#include "world/Room.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <utility>

#include "core/World.h"
#include "core/WorldsController.h"
#include "loot/LootDropArea.h"
#include "platform/Mesh.h"
#include "platform/PreferenceStore.h"
#include "platform/render/MeshRenderer.h"
#include "player/NavigationController.h"
#include "world/RoomDropController.h"
#include "world/Rooms.h"

namespace {

World* CurrentWorld() {
    return WorldsController::instance ? WorldsController::instance->currentWorld.get() : nullptr;
}

void SetActiveIfSet(GameObject* group, bool value) {
    if (group)
        group->SetActive(value);
}

// The centre of the renderer's world-space bounds: of its mesh's box, or its object's position.
glm::vec3 BoundsCenter(const MeshRenderer& renderer) {
    const Transform& transform = renderer.transform();
    if (!renderer.mesh || renderer.mesh->vertices.empty())
        return transform.position();
    glm::vec3 low(INFINITY), high(-INFINITY);
    for (const glm::vec3& vertex : renderer.mesh->vertices) {
        glm::vec3 world = transform.TransformPoint(vertex);
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
    return (low + high) * 0.5f;
}

}  // namespace

void Room::Init() {
    roomNumber = transform().GetSiblingIndex() + 1;
    World* world = CurrentWorld();
    roomName = (world ? world->worldName : std::string()) + "_Room_" + std::to_string(roomNumber);
    isOpen = PreferenceStore::GetInt(OpenKey(), 0) == 1 || isOpenOnStart;
    SetGroupsActive();
    if (!isOpen && !curstomDropList)
        BuildDropList();
    if (isOpen)
        onRoomSpawned.Invoke();
}

void Room::SetGroupsActive() {
    SetActiveIfSet(staticObjects, isOpen);
    SetActiveIfSet(dynamicObjects, isOpen);
    SetActiveIfSet(floorCollides, isOpen);
    SetActiveIfSet(borderColliders, !isOpen);
}

// The static group is hidden while the room is closed, so its pieces are searched hidden ones included:
// they are what drops in when the room opens.
void Room::BuildDropList() {
    sortedObjectsToDrop.clear();
    if (!staticObjects)
        return;
    std::vector<MeshRenderer*> renderers = staticObjects->GetComponentsInChildren<MeshRenderer>(true);
    SelectionSort(renderers);
    for (MeshRenderer* renderer : renderers)
        sortedObjectsToDrop.push_back(&renderer->transform());
}

// Opening is for good: a room already open stays as it is.
void Room::OpenRoom() {
    if (isOpen)
        return;
    isOpen = true;
    PreferenceStore::SetInt(OpenKey(), 1);
    SetGroupsActive();
    World* world = CurrentWorld();
    if (world && world->rooms)
        world->rooms->UpdateAllOpeners();
    if (RoomDropController::instance)
        RoomDropController::instance->DropRoom(sortedObjectsToDrop, *this,
                                               [this] { onRoomSpawned.Invoke(); });
    else
        onRoomSpawned.Invoke();
    if (WorldsController::instance && WorldsController::instance->navigationController)
        WorldsController::instance->navigationController->UpdateSurface();
    if (world)
        world->OnRoomOpen(*this);
}

void Room::UpdateOpeners() {
    if (isOpen) {
        for (OpenerData& opener : openerDatas)
            SetActiveIfSet(opener.openerObject, false);
        return;
    }
    for (OpenerData& opener : openerDatas) {
        bool available = opener.reqRoom && opener.reqRoom->isOpen;
        SetActiveIfSet(opener.openerObject, available);
        if (available)
            LoadDropAreasData();
    }
}

void Room::LoadDropAreasData() {
    for (OpenerData& opener : openerDatas) {
        if (!opener.lootDropArea)
            continue;
        opener.lootDropArea->SetKey(roomName + "_dropArea_" + std::to_string(opener.id));
        opener.lootDropArea->CustomInit();
    }
}

void Room::OnRoomSpawnedEvents() {
    if (isOpen)
        onRoomSpawned.Invoke();
}

void Room::RemoveFromRoomDrop(Transform* pieceTransform) {
    auto found = std::find(sortedObjectsToDrop.begin(), sortedObjectsToDrop.end(), pieceTransform);
    if (found != sortedObjectsToDrop.end())
        sortedObjectsToDrop.erase(found);
}

// This exact selection procedure fixes the order: the relation is not a strict ordering, so another
// sorting method would give another order. Each renderer's bounds are measured once, before sorting.
void Room::SelectionSort(std::vector<MeshRenderer*>& nums) const {
    if (nums.size() < 2)
        return;
    std::vector<glm::vec3> centres;
    centres.reserve(nums.size());
    for (const MeshRenderer* renderer : nums)
        centres.push_back(BoundsCenter(*renderer));
    for (size_t i = 0; i + 1 < nums.size(); ++i) {
        size_t best = i;
        for (size_t j = i + 1; j < nums.size(); ++j) {
            if (IsBetter(centres[j], centres[best]))
                best = j;
        }
        if (best != i) {
            std::swap(nums[i], nums[best]);
            std::swap(centres[i], centres[best]);
        }
    }
}

bool Room::IsBetter(const glm::vec3& centerA, const glm::vec3& centerB) const {
    bool sameLayer = std::abs(centerA.y - centerB.y) < kDropLayerHeight;
    return (sameLayer && DistanceToStart(centerA) < DistanceToStart(centerB)) ||
           centerA.y < centerB.y - kDropLayerHeight;
}

float Room::DistanceToStart(const glm::vec3& point) const {
    glm::vec3 start = roomStartTransform ? roomStartTransform->position() : transform().position();
    return glm::distance(point, start);
}

#include "world/Room.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <unordered_map>
#include <utility>

#include "core/World.h"
#include "core/WorldsController.h"
#include "loot/LootDropArea.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/PreferenceStore.h"
#include "player/NavigationController.h"
#include "ui/FeedbackEffects.h"
#include "ui/GameSounds.h"
#include "world/RoomDropController.h"
#include "world/Rooms.h"
#include "world/WorldChests.h"

namespace {

World* CurrentWorld() {
    return WorldsController::instance ? WorldsController::instance->currentWorld.get() : nullptr;
}

void SetActiveIfSet(GameObject* group, bool value) {
    if (group)
        group->SetActive(value);
}

// The centre of the mesh's own bounding box, in its local space.
glm::vec3 LocalBoundsCenter(const Mesh& mesh) {
    glm::vec3 low(INFINITY), high(-INFINITY);
    for (const glm::vec3& vertex : mesh.vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    return (low + high) * 0.5f;
}

// The centre of the renderer's world-space bounds (its mesh's box carried into the world; a box turned
// and scaled keeps its centre there), or its object's position without a mesh. Meshes are shared by many
// pieces, so each one's box is measured once per sort.
glm::vec3 BoundsCenter(const MeshRenderer& renderer, std::unordered_map<const Mesh*, glm::vec3>& measured) {
    const Transform& transform = renderer.transform();
    const Mesh* mesh = renderer.mesh.get();
    if (!mesh || mesh->vertices.empty())
        return transform.position();
    auto found = measured.find(mesh);
    if (found == measured.end())
        found = measured.emplace(mesh, LocalBoundsCenter(*mesh)).first;
    return transform.TransformPoint(found->second);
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
    if (world && world->worldChests)
        world->worldChests->ActivateChestOnRoomOpen(*this);
    if (RoomDropController::instance)
        RoomDropController::instance->DropRoom(sortedObjectsToDrop, *this,
                                               [this] { onRoomSpawned.Invoke(); });
    else
        onRoomSpawned.Invoke();
    if (WorldsController::instance && WorldsController::instance->navigationController)
        WorldsController::instance->navigationController->UpdateSurface();
    if (world)
        world->OnRoomOpen(*this);
    CelebrateOpening();
}

// Heard and seen where the player paid: the sweep, confetti from the threshold, a banner and a jolt.
void Room::CelebrateOpening() {
    GameSounds::Play(GameSounds::Sound::RoomOpen);
    if (roomStartTransform)
        FeedbackEffects::Burst(FeedbackEffects::BurstStyle::Confetti, roomStartTransform->position());
    FeedbackEffects::ShowBanner("Room " + std::to_string(roomNumber) + " open!");
    FeedbackEffects::Shake(kOpeningShake);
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
    std::unordered_map<const Mesh*, glm::vec3> measured;
    const glm::vec3 start = StartPosition();
    std::vector<DropPlace> places;
    places.reserve(nums.size());
    for (const MeshRenderer* renderer : nums) {
        const glm::vec3 centre = BoundsCenter(*renderer, measured);
        places.push_back({centre.y, glm::distance(centre, start)});
    }
    for (size_t i = 0; i + 1 < nums.size(); ++i) {
        size_t best = i;
        for (size_t j = i + 1; j < nums.size(); ++j) {
            if (IsBetter(places[j], places[best]))
                best = j;
        }
        if (best != i) {
            std::swap(nums[i], nums[best]);
            std::swap(places[i], places[best]);
        }
    }
}

bool Room::IsBetter(const DropPlace& a, const DropPlace& b) {
    const bool sameLayer = std::abs(a.height - b.height) < kDropLayerHeight;
    return (sameLayer && a.distance < b.distance) || a.height < b.height - kDropLayerHeight;
}

glm::vec3 Room::StartPosition() const {
    return roomStartTransform ? roomStartTransform->position() : transform().position();
}

#include "scene/RoomSceneBuilder.h"

#include <algorithm>
#include <memory>
#include <string>

#include "loot/DropAreaLootVisual.h"
#include "loot/LootDropArea.h"
#include "loot/ReqLootVisual.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/LayerMask.h"
#include "platform/objects/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shapes.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/TextLabel.h"
#include "player/RespawnPoint.h"
#include "player/RespawnPointsController.h"
#include "scene/WorldContent.h"
#include "scene/WorldSceneBuilder.h"
#include "world/Room.h"
#include "world/Rooms.h"

namespace {

const glm::vec3 kPadSize(2.4f, 0.06f, 2.4f);
const glm::vec3 kTriggerSize(2.4f, 2.0f, 2.4f);
const glm::vec4 kPadColour(0.36f, 0.62f, 0.98f, 1.0f);
const glm::vec4 kFenceColour(0.95f, 0.55f, 0.35f, 1.0f);
constexpr float kLabelHeight = 1.6f;
constexpr float kLabelSpacing = 1.5f;
// The kind's picture stands to the left of its amount, so that neither covers the other.
const glm::vec3 kLabelIconOffset(-1.3f, 0.0f, 0.0f);
// Large amounts fly in bundles, so that no payment takes more than about this many flights.
constexpr int32_t kFlightsPerRequirement = 10;

GameObject& Group(GameObject& room, const char* name) {
    return *room.transform.Find(name)->gameObject;
}

void BuildFence(Scene& scene, GameObject& borders, const BoxContent& fence) {
    GameObject* solid = scene.CreateObject("Fence", &borders);
    solid->transform.SetLocalPosition(fence.position);
    solid->layer = LayerMask::NameToLayer("Obstacle");
    solid->AddComponent<BoxCollider>()->size = fence.size;
    GameObject* model = scene.CreateObject("Model", solid);
    model->transform.SetLocalScale(fence.size);
    model->AddComponent<MeshRenderer>(Shapes::Box(), std::make_shared<Material>(kFenceColour, 2.0f));
}

LootDropArea::ReqLootData Requirement(const LootRequirementContent& content) {
    LootDropArea::ReqLootData requirement;
    requirement.lootType = content.lootType;
    requirement.reqAmount = content.amount;
    requirement.preferDropAmount = std::max(1, content.amount / kFlightsPerRequirement);
    return requirement;
}

void BuildLabels(Scene& scene, GameObject& area, size_t requirementCount) {
    GameObject* labels = scene.CreateObject("Labels", &area);
    labels->AddComponent<ReqLootVisual>();
    for (size_t index = 0; index < requirementCount; ++index) {
        GameObject* labelObject = scene.CreateObject("Label", labels);
        labelObject->transform.SetLocalPosition({0.0f, kLabelHeight + kLabelSpacing * index, 0.0f});
        auto* label = labelObject->AddComponent<DropAreaLootVisual>();
        label->amountText = labelObject->AddComponent<TextLabel>();
        label->amountText->outlineWidth = 2.0f;
        GameObject* icon = scene.CreateObject("Icon", labelObject);
        icon->transform.SetLocalPosition(kLabelIconOffset);
        label->lootSpriteRenderer = icon->AddComponent<SpriteRenderer>();
        label->lootSpriteRenderer->overlay = true;  // shows with its amount over anything dropping in front
    }
}

LootDropArea* BuildDropArea(Scene& scene, Room& room, size_t index, const DropAreaContent& content) {
    LootDropArea* area = RoomSceneBuilder::BuildLootDropArea(
        scene, *room.gameObject, RoomSceneBuilder::kDropAreaPrefix + std::to_string(index), content.position,
        content.requirements);
    Room* opened = &room;
    area->onComplete.AddListener([opened] { opened->OpenRoom(); });
    return area;
}

Room* BuildRoom(GameObject& object, const RoomContent& content, int roomNumber) {
    auto* room = object.AddComponent<Room>();
    room->isOpenOnStart = content.isOpenOnStart.value_or(roomNumber == 1);
    room->isSafeRoom = content.isSafeRoom;
    room->followCameraSettings = content.camera;
    room->staticObjects = &Group(object, WorldSceneBuilder::kStaticObjects);
    room->dynamicObjects = &Group(object, WorldSceneBuilder::kDynamicObjects);
    room->floorCollides = &Group(object, WorldSceneBuilder::kFloorColliders);
    room->borderColliders = &Group(object, WorldSceneBuilder::kBorderColliders);
    return room;
}

Room* RoomNumbered(const std::vector<Room*>& rooms, int32_t number) {
    const bool known = number >= 1 && static_cast<size_t>(number) <= rooms.size();
    return known ? rooms[static_cast<size_t>(number - 1)] : nullptr;
}

void AddOpeners(Scene& scene, Room& room, const RoomContent& content, const std::vector<Room*>& rooms) {
    for (size_t index = 0; index < content.dropAreas.size(); ++index) {
        const DropAreaContent& area = content.dropAreas[index];
        Room::OpenerData& opener = room.openerDatas.emplace_back();
        opener.id = static_cast<int32_t>(index);
        opener.lootDropArea = BuildDropArea(scene, room, index, area);
        opener.openerObject = opener.lootDropArea->gameObject;
        opener.reqRoom = RoomNumbered(rooms, area.reqRoom);
    }
    // The room drops in from where it is entered: its first drop area, on the threshold.
    if (!room.openerDatas.empty())
        room.roomStartTransform = &room.openerDatas.front().lootDropArea->transform();
}

// The points stand under the world's "RespawnPoints" object, in file order.
void BuildRespawnPoints(Scene& scene, GameObject& world, const WorldContent& content,
                        const std::vector<Room*>& rooms) {
    GameObject* points = scene.CreateObject(RoomSceneBuilder::kRespawnPointsObject, &world);
    points->AddComponent<RespawnPointsController>();
    for (const RespawnPointContent& point : content.respawnPoints) {
        GameObject* object = scene.CreateObject("RespawnPoint", points);
        object->transform.SetPosition(point.position);
        object->AddComponent<RespawnPoint>()->reqRoom = RoomNumbered(rooms, point.reqRoom);
    }
}

}  // namespace

LootDropArea* RoomSceneBuilder::BuildLootDropArea(Scene& scene, GameObject& parent, const std::string& name,
                                                  const glm::vec3& position,
                                                  const std::vector<LootRequirementContent>& requirements) {
    GameObject* object = scene.CreateObject(name, &parent);
    object->transform.SetPosition(position);
    GameObject* pad = scene.CreateObject("Pad", object);
    pad->transform.SetLocalPosition({0.0f, kPadSize.y * 0.5f, 0.0f});
    pad->transform.SetLocalScale(kPadSize);
    pad->AddComponent<MeshRenderer>(Shapes::Box(), std::make_shared<Material>(kPadColour, 1.5f));
    GameObject* trigger = scene.CreateObject("Trigger", object);
    trigger->tag = LootDropArea::kTag;
    trigger->transform.SetLocalPosition({0.0f, kTriggerSize.y * 0.5f, 0.0f});
    auto* box = trigger->AddComponent<BoxCollider>();
    box->size = kTriggerSize;
    box->isTrigger = true;
    BuildLabels(scene, *object, requirements.size());

    auto* area = object->AddComponent<LootDropArea>();
    area->dropEndTransform = &object->transform;
    std::transform(requirements.begin(), requirements.end(), std::back_inserter(area->reqLootDatas),
                   Requirement);
    return area;
}

void RoomSceneBuilder::Build(Scene& scene, GameObject& rooms, const WorldContent& world) {
    rooms.AddComponent<Rooms>();
    std::vector<Room*> built;
    for (size_t index = 0; index < world.rooms.size(); ++index) {
        GameObject& object = *rooms.children()[index];
        built.push_back(BuildRoom(object, world.rooms[index], static_cast<int>(index) + 1));
        for (const BoxContent& fence : world.rooms[index].fences)
            BuildFence(scene, Group(object, WorldSceneBuilder::kBorderColliders), fence);
    }
    for (size_t index = 0; index < world.rooms.size(); ++index)
        AddOpeners(scene, *built[index], world.rooms[index], built);
    if (Transform* worldObject = rooms.transform.parent())
        BuildRespawnPoints(scene, *worldObject->gameObject, world, built);
}

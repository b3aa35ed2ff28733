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

void BuildLabels(Scene& scene, GameObject& area, const DropAreaContent& content) {
    GameObject* labels = scene.CreateObject("Labels", &area);
    labels->AddComponent<ReqLootVisual>();
    for (size_t index = 0; index < content.requirements.size(); ++index) {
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
    GameObject* object =
        scene.CreateObject(RoomSceneBuilder::kDropAreaPrefix + std::to_string(index), room.gameObject);
    object->transform.SetPosition(content.position);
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
    BuildLabels(scene, *object, content);

    auto* area = object->AddComponent<LootDropArea>();
    area->dropEndTransform = &object->transform;
    std::transform(content.requirements.begin(), content.requirements.end(),
                   std::back_inserter(area->reqLootDatas), Requirement);
    Room* opened = &room;
    area->onComplete.AddListener([opened] { opened->OpenRoom(); });
    return area;
}

Room* BuildRoom(const RoomParts& parts) {
    const RoomContent& content = parts.content();
    auto* room = parts.root->AddComponent<Room>();
    room->isOpenOnStart = content.isOpenOnStart.value_or(parts.roomNumber == 1);
    room->isSafeRoom = content.isSafeRoom;
    room->followCameraSettings = content.camera;
    room->staticObjects = parts.staticObjects;
    room->dynamicObjects = parts.dynamicObjects;
    room->floorCollides = parts.floorColliders;
    room->borderColliders = parts.borderColliders;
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

void RoomSceneBuilder::Build(Scene& scene, GameObject& roomsObject, const WorldContent& world,
                             BuiltRooms& rooms) {
    roomsObject.AddComponent<Rooms>();
    std::vector<Room*> built;
    for (RoomParts& parts : rooms) {
        parts.room = BuildRoom(parts);
        built.push_back(parts.room);
        for (const BoxContent& fence : parts.content().fences)
            BuildFence(scene, *parts.borderColliders, fence);
    }
    for (const RoomParts& parts : rooms)
        AddOpeners(scene, *parts.room, parts.content(), built);
    if (Transform* worldObject = roomsObject.transform.parent())
        BuildRespawnPoints(scene, *worldObject->gameObject, world, built);
}

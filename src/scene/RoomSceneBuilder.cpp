/*
 * Adds the playable logic to rooms whose objects already exist. Build first gives every room its
 * Room component and fences, then makes the drop areas that open rooms, since an area may refer to
 * any room by number. Last come the respawn points and the arrows over the first drop area, both
 * placed under the world object. BuildLootDropArea makes the pad, trigger and labels of one area
 * and leaves its completion to the caller; the rooms' own areas open their room.
 */
#include "scene/RoomSceneBuilder.h"

#include <algorithm>
#include <memory>
#include <string>

#include "components/ScalePunch.h"
#include "components/SinMovement.h"
#include "loot/DropAreaLootVisual.h"
#include "loot/DropAreaPad.h"
#include "loot/LootDropArea.h"
#include "loot/ReqLootVisual.h"
#include "platform/math/MathUtil.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/LayerMask.h"
#include "platform/objects/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shapes.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/TextLabel.h"
#include "player/FirstPaymentHint.h"
#include "player/HelpArrow.h"
#include "player/HelpArrows.h"
#include "player/RespawnPoint.h"
#include "player/RespawnPointsController.h"
#include "scene/HelpArrowBuilder.h"
#include "scene/WorldContent.h"
#include "world/Room.h"
#include "world/Rooms.h"

namespace {

// Full sizes. The trigger covers the same square as the pad but is 2 high, so that it reaches up
// from the floor. The rim and fill below are worked out from the pad's x and z, which must stay
// equal for the square fill to fit.
const glm::vec3 kPadSize(2.4f, 0.06f, 2.4f);
const glm::vec3 kTriggerSize(2.4f, 2.0f, 2.4f);
const glm::vec4 kPadColour(0.36f, 0.62f, 0.98f, 1.0f);
const glm::vec4 kEnteredPadColour(0.5f, 0.74f, 1.0f, 1.0f);
const glm::vec4 kPadRimColour(0.96f, 0.98f, 1.0f, 1.0f);
const glm::vec4 kPadFillColour(0.45f, 0.9f, 0.55f, 1.0f);
const glm::vec4 kFenceColour(0.95f, 0.55f, 0.35f, 1.0f);
constexpr float kPadRimWidth = 0.16f;
constexpr float kPadRimHeight = 0.1f;
// The fill lies on the pad inside its rim.
constexpr float kPadFillInset = 0.2f;
// The fill covers heights 0.06 to 0.08: above the face, so the two surfaces do not coincide, and
// below the rim's top at 0.1.
constexpr float kPadFillHeight = 0.02f;
// The labels stand over the pad's far edge, higher than the character's head, so that the character
// paying in stays in view below them.
constexpr float kLabelHeight = 2.7f;
// Labels stack upwards by this step: the first at 2.7, the second at 3.8, the third at 4.9.
constexpr float kLabelSpacing = 1.1f;
// Measured from the middle of the pad, whose far edge is at 1.2, so the labels stand 0.2 beyond
// it.
constexpr float kLabelDepth = 1.4f;
// The kind's picture, then its amount running right from a fixed start, so that no amount (however
// long) reaches back over the picture.
const glm::vec3 kLabelIconOffset(-1.25f, 0.0f, 0.0f);
const glm::vec3 kLabelTextOffset(-0.6f, 0.0f, 0.0f);
// Large amounts fly in bundles, so that no payment takes more than about this many flights.
constexpr int32_t kFlightsPerRequirement = 10;

// The fence's position is its centre, local to the border group. The collider takes the size on an
// unscaled object and only the drawn child is scaled; scaling the parent as well would apply the
// size twice to the model.
void BuildFence(Scene& scene, GameObject& borders, const BoxContent& fence) {
    GameObject* solid = scene.CreateObject("Fence", &borders);
    solid->transform.SetLocalPosition(fence.position);
    solid->SetLayer(LayerMask::NameToLayer("Obstacle"));
    solid->AddComponent<BoxCollider>()->SetSize(fence.size);
    GameObject* model = scene.CreateObject("Model", solid);
    model->transform.SetLocalScale(fence.size);
    model->AddComponent<MeshRenderer>(Shapes::Box(), std::make_shared<Material>(kFenceColour, 2.0f));
}

LootDropArea::ReqLootData Requirement(const LootRequirementContent& content) {
    LootDropArea::ReqLootData requirement;
    requirement.lootType = content.lootType;
    requirement.reqAmount = content.amount;
    // Integer division, so small amounts would give 0; the lower bound keeps each drop at one or
    // more. An amount of 250 gives 25 a flight, 7 gives 1.
    requirement.preferDropAmount = std::max(1, content.amount / kFlightsPerRequirement);
    return requirement;
}

// Makes one label for each requirement, first at the bottom. Only the text and picture components
// are created and linked here; no amount or sprite is set, as the function gets just the count.
void BuildLabels(Scene& scene, GameObject& area, size_t requirementCount) {
    GameObject* labels = scene.CreateObject("Labels", &area);
    labels->transform.SetLocalPosition({0.0f, 0.0f, kLabelDepth});
    labels->AddComponent<ReqLootVisual>();
    for (size_t index = 0; index < requirementCount; ++index) {
        GameObject* labelObject = scene.CreateObject("Label", labels);
        labelObject->transform.SetLocalPosition({0.0f, kLabelHeight + kLabelSpacing * index, 0.0f});
        auto* label = labelObject->AddComponent<DropAreaLootVisual>();
        GameObject* text = scene.CreateObject("Amount", labelObject);
        text->transform.SetLocalPosition(kLabelTextOffset);
        label->amountText = text->AddComponent<TextLabel>();
        label->amountText->outlineWidth = 2.0f;
        label->amountText->alignment = TextLabel::Alignment::Left;
        GameObject* icon = scene.CreateObject("Icon", labelObject);
        icon->transform.SetLocalPosition(kLabelIconOffset);
        label->lootSpriteRenderer = icon->AddComponent<SpriteRenderer>();
        label->lootSpriteRenderer->overlay = true;  // shows with its amount over anything dropping in front
    }
}

// The position is the centre of the piece and the size its full extent, as the box mesh is one
// unit every way. Each call makes its own material, so recolouring one piece leaves the others as
// they are.
GameObject* AddFlatPiece(Scene& scene, GameObject& parent, const char* name, glm::vec3 position,
                         glm::vec3 size, glm::vec4 colour) {
    GameObject* piece = scene.CreateObject(name, &parent);
    piece->transform.SetLocalPosition(position);
    piece->transform.SetLocalScale(size);
    piece->AddComponent<MeshRenderer>(Shapes::Box(), std::make_shared<Material>(colour));
    return piece;
}

// The pad: a face, a light rim round it and a fill that grows from the near edge (local x of the fill
// runs along the area's z) as the area is paid. Flat pieces draw no outline: an outline on a piece
// this thin shows as broken edges on the floor.
void BuildPad(Scene& scene, GameObject& area) {
    // The pad's component goes on the parent of all the pieces, with the punch beside it, and is
    // handed the renderers of the face and the fill. The rims are not linked, as they keep their
    // colour.
    GameObject* pad = scene.CreateObject("Pad", &area);
    auto* visual = pad->AddComponent<DropAreaPad>();
    visual->punch = pad->AddComponent<ScalePunch>();
    visual->faceColour = kPadColour;
    visual->enteredFaceColour = kEnteredPadColour;
    GameObject* face =
        AddFlatPiece(scene, *pad, "Face", {0.0f, kPadSize.y * 0.5f, 0.0f}, kPadSize, kPadColour);
    visual->face = face->GetComponent<MeshRenderer>();
    // Pulls each rim in by half its width, so its outer side is flush with the pad: 1.2 - 0.08 =
    // 1.12 for the middle, 1.2 for the outer side. The strips run the full side and overlap at the
    // corners, which leaves no gaps.
    const float half = kPadSize.x * 0.5f - kPadRimWidth * 0.5f;
    const glm::vec3 alongX(kPadSize.x, kPadRimHeight, kPadRimWidth);
    const glm::vec3 alongZ(kPadRimWidth, kPadRimHeight, kPadSize.z);
    const float rimY = kPadRimHeight * 0.5f;
    AddFlatPiece(scene, *pad, "Rim", {0.0f, rimY, half}, alongX, kPadRimColour);
    AddFlatPiece(scene, *pad, "Rim", {0.0f, rimY, -half}, alongX, kPadRimColour);
    AddFlatPiece(scene, *pad, "Rim", {half, rimY, 0.0f}, alongZ, kPadRimColour);
    AddFlatPiece(scene, *pad, "Rim", {-half, rimY, 0.0f}, alongZ, kPadRimColour);
    // The inset is taken off both sides: 2.4 - 0.4 = 2.0. The rim reaches in only 0.16, so a strip
    // of the face 0.04 wide shows between rim and fill.
    const float fillSide = kPadSize.x - 2.0f * kPadFillInset;
    GameObject* fill = AddFlatPiece(scene, *pad, "Fill", {0.0f, kPadSize.y + kPadFillHeight * 0.5f, 0.0f},
                                    {fillSide, kPadFillHeight, fillSide}, kPadFillColour);
    // The fill is square, so the quarter turn changes the direction it grows in but not the ground
    // it covers.
    fill->transform.SetLocalRotation(MathUtil::Euler({0.0f, -90.0f, 0.0f}));
    visual->fill = fill->GetComponent<MeshRenderer>();
    // The fill was made at full size, so it has to be set back to unpaid. This comes last because
    // the fill must be linked first.
    visual->SetProgress(0.0f);
}

// The area hangs under the very room it opens, so paying it opens that room; the room that content
// requires beforehand is recorded separately in the opener's reqRoom.
LootDropArea* BuildDropArea(Scene& scene, Room& room, size_t index, const DropAreaContent& content) {
    LootDropArea* area = RoomSceneBuilder::BuildLootDropArea(
        scene, *room.gameObject, RoomSceneBuilder::kDropAreaPrefix + std::to_string(index), content.position,
        content.requirements);
    Room* opened = &room;
    area->onComplete.AddListener([opened] { opened->OpenRoom(); });
    return area;
}

// Needs the record's root, world and number to be set. When content does not say whether the room
// is open at the start, only room 1 is.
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

// Room numbers count from 1 while the list counts from 0. A number outside the list gives null:
// with two rooms, 0 and 3 both do. The lower bound is tested first because a negative number cast
// to size_t would be huge.
Room* RoomNumbered(const std::vector<Room*>& rooms, int32_t number) {
    const bool known = number >= 1 && static_cast<size_t>(number) <= rooms.size();
    return known ? rooms[static_cast<size_t>(number - 1)] : nullptr;
}

// Adds one opener for each drop area, its id being the area's index in content. `rooms` must hold
// all the rooms in number order, or reqRoom would point to the wrong one or to none.
void AddOpeners(Scene& scene, Room& room, const RoomContent& content, const std::vector<Room*>& rooms) {
    for (size_t index = 0; index < content.dropAreas.size(); ++index) {
        const DropAreaContent& area = content.dropAreas[index];
        // This reference is valid only until the list grows again, so nothing in the loop body may
        // add another opener.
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

// A new player's first goal: an arrow bobbing over the middle of the world's first drop area, which the floor
// pointer on the character (HelpArrowPointer) also leads to, until the first payment.
void BuildFirstPaymentHint(Scene& scene, GameObject& world, LootDropArea& area) {
    // The arrows are placed by the area's world position, and the hint sits on their object,
    // linked to both the arrows and the area.
    HelpArrows* arrows = HelpArrowBuilder::Build(scene, world, RoomSceneBuilder::kFirstPaymentArrowsObject,
                                                 area.transform().position());
    auto* hint = arrows->gameObject->AddComponent<FirstPaymentHint>();
    hint->arrows = arrows;
    hint->dropArea = &area;
}

// Goes by room order and passes over rooms without drop areas, so the first goal may belong to
// room 2 when room 1 has nothing to pay for. Null when no room has an area.
LootDropArea* FirstDropArea(const std::vector<Room*>& rooms) {
    for (const Room* room : rooms) {
        if (!room->openerDatas.empty())
            return room->openerDatas.front().lootDropArea;
    }
    return nullptr;
}

// The points stand under the world's "RespawnPoints" object, in file order.
void BuildRespawnPoints(Scene& scene, GameObject& world, const WorldContent& content,
                        const std::vector<Room*>& rooms) {
    GameObject* points = scene.CreateObject(RoomSceneBuilder::kRespawnPointsObject, &world);
    points->AddComponent<RespawnPointsController>();
    for (const RespawnPointContent& point : content.respawnPoints) {
        GameObject* object = scene.CreateObject("RespawnPoint", points);
        // Respawn positions are world positions, unlike the local ones used for fences. A point
        // whose required room number is out of range gets a null reqRoom.
        object->transform.SetPosition(point.position);
        object->AddComponent<RespawnPoint>()->reqRoom = RoomNumbered(rooms, point.reqRoom);
    }
}

}  // namespace

// `position` is set in world space, so the parent's own place does not shift it. The object's
// origin is the middle of the pad at floor level, and everything else is laid out from there.
LootDropArea* RoomSceneBuilder::BuildLootDropArea(Scene& scene, GameObject& parent, const std::string& name,
                                                  const glm::vec3& position,
                                                  const std::vector<LootRequirementContent>& requirements) {
    GameObject* object = scene.CreateObject(name, &parent);
    object->transform.SetPosition(position);
    BuildPad(scene, *object);
    GameObject* trigger = scene.CreateObject("Trigger", object);
    trigger->tag = LootDropArea::kTag;
    // Raised by half its height, so the trigger stands on the floor and spans heights 0 to 2.
    trigger->transform.SetLocalPosition({0.0f, kTriggerSize.y * 0.5f, 0.0f});
    auto* box = trigger->AddComponent<BoxCollider>();
    box->SetSize(kTriggerSize);
    box->SetIsTrigger(true);
    BuildLabels(scene, *object, requirements.size());

    auto* area = object->AddComponent<LootDropArea>();
    // Points at the area's own transform, the middle of the pad.
    area->dropEndTransform = &object->transform;
    // Keeps the order of content, so there are as many requirements as labels.
    std::transform(requirements.begin(), requirements.end(), std::back_inserter(area->reqLootDatas),
                   Requirement);
    return area;
}

// `rooms` must be in room-number order, with root, world and border group set in each record. Each
// record's `room` is filled in here, so builders that read it have to run afterwards.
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
    // Runs only once `built` is complete. In a single pass, an area of room 2 that requires room 3
    // would find two rooms in the list and get null.
    for (const RoomParts& parts : rooms)
        AddOpeners(scene, *parts.room, parts.content(), built);
    // Respawn points and the first arrows belong to the world, not to the rooms object. Without a
    // parent neither is made; without any drop area only the arrows are left out.
    if (Transform* worldObject = roomsObject.transform.parent()) {
        BuildRespawnPoints(scene, *worldObject->gameObject, world, built);
        if (LootDropArea* first = FirstDropArea(built))
            BuildFirstPaymentHint(scene, *worldObject->gameObject, *first);
    }
}

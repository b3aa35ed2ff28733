/*
 * Builds the chests of a world out of simple shapes and wires their opening. The constructor makes
 * the shared WorldChests object with its time keeper, and BuildRoomChests then adds the chests of
 * one room at a time below it. For each chest, entering the action area starts the filler's timed
 * action, which reports to the area; the area's onFillComplete in turn runs the opening actions on
 * the chest. Quests are looked up by key both for what a chest requires and for what it completes.
 */
#include "scene/ChestSceneBuilder.h"

#include <memory>

#include "components/ActionListInvoker.h"
#include "core/DeltaTimeController.h"
#include "platform/math/MathUtil.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/LayerMask.h"
#include "platform/objects/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "scene/GameContent.h"
#include "scene/ShapeMeshes.h"
#include "scene/WorldContent.h"
#include "world/ActionArea.h"
#include "world/Chest.h"
#include "world/Quest.h"
#include "world/Room.h"
#include "world/WorldChests.h"

namespace {

// The lid is slightly larger than the box, so it overhangs the sides and the front.
const glm::vec3 kBodySize(1.3f, 0.75f, 0.85f);
const glm::vec3 kLidSize(1.38f, 0.28f, 0.92f);
const glm::vec3 kAreaSize(2.0f, 2.0f, 2.0f);
constexpr float kLidOpenDegrees = 105.0f;  // about the hinge along the back edge
const glm::vec3 kWood(0.62f, 0.38f, 0.2f);
const glm::vec3 kGold(0.98f, 0.78f, 0.25f);
const glm::vec3 kPadColour(0.98f, 0.9f, 0.62f);
constexpr float kOutline = 2.4f;

std::shared_ptr<Material> Paint(glm::vec3 colour, float outline = kOutline) {
    return std::make_shared<Material>(glm::vec4(colour, 1.0f), outline);
}

// The box and, on a hinge along its back top edge, the lid; returns the hinge.
GameObject* BuildBody(Scene& scene, GameObject& body) {
    // Shapes are placed by their centre, so half the height sets the box on the ground.
    ShapeMeshes::AddModel(scene, body, "Box", ShapeKind::Box, {0.0f, kBodySize.y * 0.5f, 0.0f}, kBodySize,
                          Paint(kWood));
    // The band sits on the -z face, the chest's front, where the action area lies too.
    ShapeMeshes::AddModel(scene, body, "Band", ShapeKind::Box,
                          {0.0f, kBodySize.y * 0.55f, -kBodySize.z * 0.5f}, {0.25f, 0.3f, 0.06f},
                          Paint(kGold));
    GameObject* hinge = scene.CreateObject("LidHinge", &body);
    hinge->transform.SetLocalPosition({0.0f, kBodySize.y, kBodySize.z * 0.5f});
    // The lid's centre is half a lid away from the hinge, so turning the hinge swings the lid
    // about its back edge. The hinge is at z 0.425, so the lid reaches from there to -0.495, 0.07
    // past the box's front at -0.425.
    ShapeMeshes::AddModel(scene, *hinge, "Lid", ShapeKind::Box, {0.0f, kLidSize.y * 0.5f, -kLidSize.z * 0.5f},
                          kLidSize, Paint(kGold));
    return hinge;
}

// The pad in front of the chest: the player stands on it until its filler has run for kOpenSeconds.
ActionArea* BuildActionArea(Scene& scene, GameObject& chest) {
    GameObject* object = scene.CreateObject("ActionArea", &chest);
    object->transform.SetLocalPosition({0.0f, 0.0f, -ChestSceneBuilder::kAreaDistance});
    ShapeMeshes::AddModel(scene, *object, "Pad", ShapeKind::Cylinder, {0.0f, 0.02f, 0.0f},
                          {1.8f, 0.04f, 1.8f}, Paint(kPadColour, 1.2f));
    // The filler spans heights 0.03 to 0.07 and the pad ends at 0.04, so the filler shows above
    // it; being narrower, it leaves a rim of the pad visible.
    GameObject* filler = ShapeMeshes::AddModel(scene, *object, "Filler", ShapeKind::Cylinder,
                                               {0.0f, 0.05f, 0.0f}, {1.5f, 0.04f, 1.5f}, Paint(kGold, 0.0f));
    GameObject* trigger = scene.CreateObject("Trigger", object);
    trigger->tag = ActionArea::kTag;
    trigger->SetLayer(LayerMask::NameToLayer("Trigger"));
    // Raised by half its height so the trigger starts at the ground. Along z it covers -2.7 to
    // -0.7 from the chest's centre, clear of the box's front at -0.425.
    trigger->transform.SetLocalPosition({0.0f, kAreaSize.y * 0.5f, 0.0f});
    auto* box = trigger->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(kAreaSize);
    auto* area = object->AddComponent<ActionArea>();
    area->fillerObj = filler;
    area->colliderObj = trigger;
    auto* fill = filler->AddComponent<ActionListInvoker>();
    ActionListInvoker::ActionToInvoke& filled = fill->actionToInvokes.emplace_back();
    filled.delay = ChestSceneBuilder::kOpenSeconds;
    // The area is captured as a plain pointer; the filler that holds this listener is a child of
    // the area's own object.
    filled.action.AddListener([area] { area->OnFillComplete(); });
    // The filler shows as the player steps in; leaving hides it, which ends its run.
    area->onEnter.AddListener([fill] { fill->BeginActions(); });
    return area;
}

// Opening: the lid flies open and the loot scatters; a little later the emptied chest goes (unless it has
// been activated again meanwhile), its lid closed again for its next activation.
void BindOpening(Chest& chest, ActionArea& area, GameObject& hinge, Quest* completes) {
    auto* opening = chest.gameObject->AddComponent<ActionListInvoker>();
    ActionListInvoker::ActionToInvoke& open = opening->actionToInvokes.emplace_back();
    // The chest and hinge are captured by reference, so they must live as long as these listeners.
    // The invoker sits on the chest's own object and the hinge is below it.
    open.action.AddListener([&chest, &hinge, completes] {
        hinge.transform.SetLocalRotation(MathUtil::Euler({kLidOpenDegrees, 0.0f, 0.0f}));
        chest.DropLoot();
        chest.DeactivateChest();
        // Null when the chest completes no quest.
        if (completes)
            completes->OnComplete();
    });
    ActionListInvoker::ActionToInvoke& close = opening->actionToInvokes.emplace_back();
    close.delay = ChestSceneBuilder::kShowOpenSeconds;
    close.action.AddListener([&chest, &hinge] {
        // glm takes w first, so this is the identity rotation, the closed lid.
        hinge.transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        if (!chest.isActivated)
            chest.SetActiveChest(false);
    });
    area.onFillComplete.AddListener([opening] { opening->BeginActions(); });
}

}  // namespace

ChestSceneBuilder::ChestSceneBuilder(Scene& scene, GameObject& world, const WorldContent& content,
                                     const LootContent& loot, const QuestSceneBuilder::QuestsByKey& quests)
    : scene_(scene), loot_(loot), quests_(quests) {
    // The scene, loot and quests are kept as references and must outlive the builder, while
    // content is read only here.
    GameObject* object = scene.CreateObject(kWorldChestsObject, &world);
    worldChests_ = object->AddComponent<WorldChests>();
    worldChests_->respawnTime = content.worldChests.respawnTime;
    worldChests_->spawnOnRoomOpen = content.worldChests.spawnOnRoomOpen;
    auto* keeper = object->AddComponent<DeltaTimeController>();
    keeper->key = ClockKey(content.worldName);
    worldChests_->deltaTimeController = keeper;
}

void ChestSceneBuilder::BuildRoomChests(const RoomParts& room) {
    for (const ChestContent& placed : room.content().chests) {
        GameObject* object = scene_.CreateObject("Chest", worldChests_->gameObject);
        // Position and rotation are set in world space, so the parent's own placement does not
        // shift the chest.
        object->transform.SetPosition(placed.position);
        object->transform.SetRotation(MathUtil::Euler({0.0f, placed.rotationY, 0.0f}));
        auto* chest = object->AddComponent<Chest>();
        chest->roomOwner = room.room;
        chest->reqQuest = QuestSceneBuilder::Find(quests_, placed.reqQuest);
        // at throws for a table that is not there, so the content must refer to an existing one.
        chest->dropLootDatas = loot_.dropTables.at(placed.dropTable);
        // A chest's own settings replace the shared ones as a whole; they are not merged field by
        // field.
        chest->dropLootSettings = placed.dropLootSettings.value_or(loot_.dropLootSettings);
        GameObject* drop = scene_.CreateObject("DropPoint", object);
        // At 0.75 + 0.4 = 1.15 the drop point is above the closed lid, whose top is at 1.03.
        drop->transform.SetLocalPosition({0.0f, kBodySize.y + 0.4f, 0.0f});
        chest->dropTransform = &drop->transform;
        chest->chestBody = scene_.CreateObject("Body", object);
        GameObject* hinge = BuildBody(scene_, *chest->chestBody);
        ActionArea* area = BuildActionArea(scene_, *object);
        chest->actionAreaBody = area->gameObject;
        // Comes last because it ties together the hinge and the area made above.
        BindOpening(*chest, *area, *hinge, QuestSceneBuilder::Find(quests_, placed.completesQuest));
    }
}

std::string ChestSceneBuilder::ClockKey(const std::string& worldName) {
    // A world named "Forest" gets "Forest_chestsLastSeen"; two worlds of the same name would share
    // one clock.
    return worldName + "_chestsLastSeen";
}

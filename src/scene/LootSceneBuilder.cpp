/*
 * Builds the loot side of the scene: templates per kind, the drop controllers and loader, and the
 * spawners in the rooms. Build fills the templates into the existing catalogue, then makes the
 * controllers, then walks the rooms. Spawners are only set up here; their loot is laid later, when
 * the room's onRoomSpawned event calls the listener registered by LayWhenSpawned. The player's
 * collector is added by a separate call, which needs the bag to exist already.
 */
#include "scene/LootSceneBuilder.h"

#include <algorithm>
#include <memory>

#include "components/Rotator.h"
#include "core/World.h"
#include "loot/GeneralLootDropController.h"
#include "loot/Loot.h"
#include "loot/LootController.h"
#include "loot/LootDropController.h"
#include "loot/LootLoader.h"
#include "loot/PlayerLootCollector.h"
#include "loot/SingleLootSpawner.h"
#include "platform/objects/LayerMask.h"
#include "platform/objects/Prefab.h"
#include "platform/objects/Scene.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shapes.h"
#include "scene/ContentPackage.h"
#include "scene/ContentSceneBuilder.h"
#include "scene/ShapeMeshes.h"
#include "scene/WorldSceneBuilder.h"
#include "world/Room.h"

namespace {

constexpr float kLootOutline = 2.0f;
// Lying loot turns slowly about the vertical; loot flying into a drop area tumbles.
constexpr glm::vec3 kGroundSpin{0.0f, 90.0f, 0.0f};
constexpr glm::vec3 kDropAreaSpin{180.0f, 240.0f, 90.0f};
// The pick-up trigger is at least this big, so that thin kinds (coins, saws) are found too.
constexpr float kSmallestColliderRadius = 0.2f;
// Where loot flies to on the character: about its chest.
constexpr glm::vec3 kCollectPoint{0.0f, 1.0f, 0.0f};

// Returns the rotator so that the caller can keep it on the Loot component. The enabled flag
// decides whether it starts out turning.
Rotator* AddSpin(GameObject& model, glm::vec3 degreesPerSecond, Rotator::Space space, bool enabled) {
    auto* rotator = model.AddComponent<Rotator>();
    rotator->dir = degreesPerSecond;
    rotator->space = space;
    rotator->SetEnabled(enabled);
    return rotator;
}

void ApplyTuning(LootDropController& drops, const LootDropControllerContent& tuning) {
    drops.dropToAreaTime = tuning.dropToAreaTime;
    drops.dropToAreaDelay = tuning.dropToAreaDelay;
    drops.dropToAreaPlusHeight = tuning.dropToAreaPlusHeight;
    drops.dropToAreaHeightCurve = tuning.dropToAreaHeightCurve;
}

// The two curves are passed on as anchor lists through SetAnchors, while the other values are
// plain copies.
void ApplyTuning(GeneralLootDropController& general, const GeneralLootDropControllerContent& tuning) {
    general.plusY = tuning.plusY;
    general.playerCollectTimeRange = tuning.playerCollectTimeRange;
    general.dropBazierCurve.SetAnchors(tuning.dropBazierCurve);
    general.collectBazierCurve.SetAnchors(tuning.collectBazierCurve);
}

}  // namespace

// Has to run before the rooms fire onRoomSpawned, because the listeners that lay the loot are
// added here.
void LootSceneBuilder::Build(Scene& scene, const ContentPackage& content, const BuiltRooms& rooms) {
    FillLootTemplates(scene, content.game.loot);
    BuildControllers(scene, content.game.loot);
    for (const RoomParts& room : rooms)
        BuildSpawners(scene, room);
}

// The mesh, material, name and radius are worked out once, outside the lambda, and every copy made
// from the template reuses them.
Prefab LootSceneBuilder::LootPrefab(const LootKindContent& kind) {
    auto mesh = ShapeMeshes::MeshOf(kind.look.shape);
    auto material = std::make_shared<Material>(glm::vec4(kind.look.colour, 1.0f), kLootOutline);
    const std::string name = "Loot_" + LootData::LootTypeName(kind.lootType);
    // Half the largest scale axis, but never below the minimum. A scale of (1, 0.2, 1) gives 0.5;
    // a scale of (0.3, 0.1, 0.3) gives 0.15 and is raised to 0.2.
    const float colliderRadius = std::max(
        std::max({kind.look.scale.x, kind.look.scale.y, kind.look.scale.z}) / 2.0f, kSmallestColliderRadius);
    // Captures by value, which also copies the kind behind the reference, so the template stays
    // usable after the content has been destroyed. The mesh and material are shared pointers, so
    // copying them still shares one of each.
    return Prefab([=](Scene& scene, GameObject* parent) {
        GameObject* root = scene.CreateObject(name, parent);
        root->SetActive(false);  // a copy stays hidden until it is started
        auto* loot = root->AddComponent<Loot>();
        loot->lootType = kind.lootType;
        loot->lootSettings = kind.lootSettings;

        GameObject* model = scene.CreateObject("Model", root);
        model->transform.SetLocalScale(kind.look.scale);
        model->AddComponent<MeshRenderer>(mesh, material);
        // The ground spin turns only the model about its own vertical, so that the pick-up trigger of
        // lying loot stands still in the physics world; the tumble into a drop area turns the whole object.
        loot->rotatorEnemyDrop = AddSpin(*model, kGroundSpin, Rotator::Space::Self, true);
        // Starts disabled, so a new copy has only the model's ground spin running.
        loot->rotatorDropArea = AddSpin(*root, kDropAreaSpin, Rotator::Space::Self, false);

        // The trigger sits on its own child, so the "Loot" layer applies to it alone, and Loot
        // gets a pointer to that child.
        GameObject* colliderObj = scene.CreateObject("colliderObj", root);
        colliderObj->SetLayer(LayerMask::NameToLayer("Loot"));
        auto* trigger = colliderObj->AddComponent<SphereCollider>();
        trigger->SetIsTrigger(true);
        trigger->SetRadius(colliderRadius);
        loot->colliderObj = colliderObj;
        return root;
    });
}

// The collect point is a child of the player, so it moves along with the character and loot in
// flight has a moving target.
void LootSceneBuilder::AddPlayerLootCollector(GameObject& player) {
    GameObject* collectPoint = player.scene().CreateObject("LootCollectPoint", &player);
    collectPoint->transform.SetLocalPosition(kCollectPoint);
    auto* collector = player.AddComponent<PlayerLootCollector>();
    collector->collectTransform = &collectPoint->transform;
    collector->lootContainer = ContentSceneBuilder::PlayerBag(player.scene());
}

// Matches catalogue entries to content by lootType. Without a "LootController" object that has its
// component, nothing is filled in, and no error is raised.
void LootSceneBuilder::FillLootTemplates(Scene& scene, const LootContent& loot) {
    GameObject* catalogueObject = scene.Find("LootController");
    auto* catalogue = catalogueObject ? catalogueObject->GetComponent<LootController>() : nullptr;
    if (!catalogue)
        return;
    for (LootData& entry : catalogue->lootDatas) {
        const auto kind =
            std::find_if(loot.catalogue.begin(), loot.catalogue.end(),
                         [&entry](const LootKindContent& k) { return k.lootType == entry.lootType; });
        // An entry with no kind in the content keeps the loot it had. If a kind is listed twice,
        // the first one is used.
        if (kind != loot.catalogue.end())
            entry.loot = LootPrefab(*kind);
    }
}

void LootSceneBuilder::BuildControllers(Scene& scene, const LootContent& loot) {
    auto* drops = scene.CreateObject("LootDropController")->AddComponent<LootDropController>();
    // The tuning is optional; when it is left out, the component keeps its own defaults. The same
    // holds for the general controller below, except for dropLootSettings, which is copied in
    // either case.
    if (loot.lootDropController)
        ApplyTuning(*drops, *loot.lootDropController);
    auto* general =
        scene.CreateObject("GeneralLootDropController")->AddComponent<GeneralLootDropController>();
    general->dropLootSettings = loot.dropLootSettings;
    if (loot.generalLootDropController)
        ApplyTuning(*general, *loot.generalLootDropController);
    scene.CreateObject("LootLoader")->AddComponent<LootLoader>();
}

void LootSceneBuilder::BuildSpawners(Scene& scene, const RoomParts& room) {
    const auto& spawners = room.content().lootSpawners;
    // Without a Room there is no event to lay the loot on, so no objects are made, not even the
    // empty parent.
    if (spawners.empty() || !room.room)
        return;
    GameObject* parent = scene.CreateObject(kSpawnersObject, room.dynamicObjects);
    // Weak references, since the list lives on in the room's listener and a spawner may be
    // destroyed before the event fires.
    std::vector<WeakRef<SingleLootSpawner>> placedHere;
    // The index counts all spawners of the room, saved or not, and becomes part of the saved key.
    // Inserting a spawner at the front of the list shifts the keys of those behind it, so existing
    // saves would then match the wrong spawners.
    for (size_t spawnerIndex = 0; spawnerIndex < spawners.size(); ++spawnerIndex) {
        const LootSpawnerContent& placed = spawners[spawnerIndex];
        GameObject* object = scene.CreateObject("SingleLootSpawner", parent);
        // Sets the world position after parenting, so the parent's own placement does not shift
        // the spawner.
        object->transform.SetPosition(placed.position);
        auto* spawner = object->AddComponent<SingleLootSpawner>();
        spawner->lootType = placed.lootType;
        spawner->amount = placed.amount;
        spawner->randomY = placed.randomY;
        // The flag records whether the content gave settings of its own; if not, the spawner holds
        // a default LootSettings.
        spawner->overriDeLootSettings = placed.lootSettings.has_value();
        spawner->lootSettings = placed.lootSettings.value_or(LootSettings{});
        spawner->saved = placed.saved;
        // Only saved spawners get a key, and only they need room.world to be set.
        if (placed.saved)
            spawner->laidKey = LaidKey(room.world->worldName, room.roomNumber, spawnerIndex);
        placedHere.emplace_back(spawner);
    }
    LayWhenSpawned(*room.room, std::move(placedHere));
}

// A room fires onRoomSpawned when it is open at start-up and once its opening drop has finished, so the
// loot is laid on a floor that is already in place.
void LootSceneBuilder::LayWhenSpawned(Room& room, std::vector<WeakRef<SingleLootSpawner>> spawners) {
    // The listener owns the moved list and runs at each firing of the event, so SpawnLoot may be
    // called more than once on a spawner.
    room.onRoomSpawned.AddListener([spawners = std::move(spawners)] {
        for (const auto& spawner : spawners) {
            if (spawner)
                spawner->SpawnLoot();
        }
    });
}

// World "Forest", room 2 and index 0 give "Forest_Room_2_lootSpawner_0_laid". Changing this
// format, or the one in RoomName, would leave the flags in existing saves unfound.
std::string LootSceneBuilder::LaidKey(const std::string& worldName, int roomNumber, size_t spawnerIndex) {
    return WorldSceneBuilder::RoomName(worldName, roomNumber) + "_lootSpawner_" +
           std::to_string(spawnerIndex) + "_laid";
}

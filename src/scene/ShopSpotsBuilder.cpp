/*
 * Puts the played world's shop spots in place and adds the world's upgrade limits to its settings.
 * Build finds the world object by climbing from the first room, then BuildSpot makes a trigger, an
 * action area and a pad for each shop that the content gives a position. Entering or leaving the
 * area calls the spot's UpgradeUIInstance, and the help arrows made for the spot are handed to the
 * World component.
 */
#include "scene/ShopSpotsBuilder.h"

#include <glm/vec4.hpp>
#include <memory>

#include "core/World.h"
#include "core/WorldGlobalSettings.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/LayerMask.h"
#include "platform/objects/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shapes.h"
#include "platform/ui/TextLabel.h"
#include "player/HelpArrows.h"
#include "scene/HelpArrowBuilder.h"
#include "scene/WorldContent.h"
#include "upgrades/UpgradeUIInstance.h"
#include "world/ActionArea.h"

namespace {

using UpgradeUIType = UpgradeUIController::UpgradeUIType;

// The character's body stands in the trigger wherever it touches the pad.
constexpr glm::vec3 kTriggerSize{2.4f, 2.0f, 2.4f};
// Slightly wider than the trigger: the pad reaches 1.3 from the centre and the trigger's sides
// 1.2.
constexpr float kPadDiameter = 2.6f;
constexpr float kPadHeight = 0.06f;
constexpr float kSignHeight = 2.4f;
constexpr float kSignSize = 30.0f;
const glm::vec4 kWeaponPadColour{0.55f, 0.78f, 0.98f, 1.0f};
const glm::vec4 kHatPadColour{0.98f, 0.66f, 0.82f, 1.0f};

// Appends to the settings' list without clearing it, so a second call for the same world would
// enter the limits twice. A world without WorldGlobalSettings is skipped.
void ApplyLimits(GameObject& world, const WorldContent& content) {
    auto* settings = world.GetComponent<WorldGlobalSettings>();
    if (settings == nullptr)
        return;
    for (const UpgradeLimitContent& limit : content.upgradeLimits)
        settings->worldUpgradesLimitsSettings.upgradeLimitSettings.push_back(
            {limit.weaponType, limit.maxLvl});
}

}  // namespace

void ShopSpotsBuilder::Build(Scene& scene, const BuiltRooms& rooms) {
    // A room's object lies under the world's "Rooms".
    const Transform* roomsObject = rooms.empty() ? nullptr : rooms.front().root->transform.parent();
    // With no rooms, or rooms that do not hang two levels deep, there is no world to build in and
    // nothing is made.
    if (roomsObject == nullptr || roomsObject->parent() == nullptr)
        return;
    GameObject& world = *roomsObject->parent()->gameObject;
    // The first room speaks for the whole list: its world content supplies the limits and both
    // shop positions.
    const WorldContent& content = *rooms.front().world;
    ApplyLimits(world, content);
    // May be null. The spots are built all the same, and only the hand-over of the arrows is left
    // out.
    auto* played = world.GetComponent<World>();
    if (content.weaponShop) {
        HelpArrows* arrows = BuildSpot(scene, world, *content.weaponShop, UpgradeUIType::Weapons);
        if (played != nullptr)
            played->weaponsUpgradeArrows = arrows;
    }
    if (content.hatShop) {
        HelpArrows* arrows = BuildSpot(scene, world, *content.hatShop, UpgradeUIType::Hats);
        if (played != nullptr)
            played->hatsUpgradeArrows = arrows;
    }
}

HelpArrows* ShopSpotsBuilder::BuildSpot(Scene& scene, GameObject& world, const glm::vec3& position,
                                        UpgradeUIType type) {
    const bool weapons = type == UpgradeUIType::Weapons;
    GameObject* spot = scene.CreateObject(weapons ? kWeaponShopObject : kHatShopObject, &world);
    // Set in world space, so the content's position holds wherever the world object stands.
    spot->transform.SetPosition(position);
    auto* opener = spot->AddComponent<UpgradeUIInstance>();
    opener->upgradeUIType = type;
    opener->enableDelay = kEnableDelay;

    GameObject* trigger = scene.CreateObject("Trigger", spot);
    trigger->tag = ActionArea::kTag;
    trigger->SetLayer(LayerMask::NameToLayer("Trigger"));
    auto* box = trigger->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(kTriggerSize);
    // Raised by half its height, so the box reaches from the spot's level up to 2.0 instead of
    // sinking halfway below it.
    box->SetCenter({0.0f, kTriggerSize.y * 0.5f, 0.0f});
    auto* area = spot->AddComponent<ActionArea>();
    area->useFiller = false;
    area->hideOnComplete = false;
    // The area sits on the spot but watches the collider of the child, which is why the tag and
    // layer go on the trigger object.
    area->colliderObj = trigger;
    const WeakRef<UpgradeUIInstance> owner(opener);
    // The listeners hold a WeakRef, so an area event that comes after the opener is gone does
    // nothing.
    area->onEnter.AddListener([owner] {
        if (owner)
            owner->SetActiveUI(true);
    });
    area->onExit.AddListener([owner] {
        if (owner)
            owner->SetActiveUI(false);
    });
    BuildPad(scene, *spot, type);
    return HelpArrowBuilder::Build(scene, world, weapons ? "WeaponShopArrows" : "HatShopArrows", position);
}

void ShopSpotsBuilder::BuildPad(Scene& scene, GameObject& spot, UpgradeUIType type) {
    const bool weapons = type == UpgradeUIType::Weapons;
    GameObject* pad = scene.CreateObject("Pad", &spot);
    // The pad's centre ends up 0.06 * 0.5 + 0.02 = 0.05 above the spot.
    pad->transform.SetLocalPosition({0.0f, kPadHeight * 0.5f + 0.02f, 0.0f});
    pad->transform.SetLocalScale({kPadDiameter, kPadHeight, kPadDiameter});
    pad->AddComponent<MeshRenderer>(
        Shapes::Cylinder(), std::make_shared<Material>(weapons ? kWeaponPadColour : kHatPadColour, 2.6f));
    GameObject* sign = scene.CreateObject("Sign", &spot);
    // At 2.4 the sign hangs above the trigger box, which ends at 2.0.
    sign->transform.SetLocalPosition({0.0f, kSignHeight, 0.0f});
    auto* label = sign->AddComponent<TextLabel>();
    label->text = weapons ? "WEAPONS" : "HATS";
    label->fontSize = kSignSize;
    label->outlineWidth = 2.5f;
}

/*
 * Adds the level logic to a scene: controllers on a level object, agents on the player, World
 * components on the children of the worlds object, and a finish in a world. The finish ties a
 * trigger box to a WorldFinish: when an agent enters the zone, the listener calls Finish. Its
 * visible marker is a separate child with no collider, so the look can change without touching the
 * trigger.
 */
#include "scene/LevelSceneBuilder.h"

#include <memory>

#include "core/LevelController.h"
#include "core/TrackEventsController.h"
#include "core/World.h"
#include "core/WorldFinish.h"
#include "core/WorldGlobalSettings.h"
#include "core/WorldsController.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/LayerMask.h"
#include "platform/objects/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/Shapes.h"
#include "platform/ui/TextLabel.h"
#include "player/PlayerFinishActions.h"
#include "world/ActionAreaAgent.h"
#include "world/TriggerEnterAgent.h"
#include "world/TriggerEnterZone.h"

namespace {

// The finish trigger: a box the character's whole body fits in, standing on the floor.
constexpr glm::vec3 kFinishTriggerSize{2.0f, 2.0f, 2.0f};
// The finish reads as one from afar: a chequered pad under an arch with "FINISH" on it, and sparkles
// rising from the pad. Nothing of it is solid.
constexpr int kChequerSquares = 4;
constexpr float kChequerSide = 0.65f;
constexpr float kChequerHeight = 0.03f;
// Over any mat the world lays under its finish.
constexpr float kChequerLift = 0.05f;
constexpr glm::vec4 kChequerLight{0.98f, 0.98f, 0.96f, 1.0f};
constexpr glm::vec4 kChequerDark{0.2f, 0.18f, 0.26f, 1.0f};
constexpr float kArchHalfWidth = 1.6f;
constexpr float kArchHeight = 2.8f;
constexpr glm::vec3 kPostSize{0.22f, kArchHeight, 0.22f};
// The bar is 2 * 1.6 + 0.4 = 3.6 wide and so reaches 1.8 to either side, 0.2 past the centres of
// the posts.
constexpr glm::vec3 kCrossbarSize{2.0f * kArchHalfWidth + 0.4f, 0.5f, 0.3f};
constexpr glm::vec4 kArchColour{0.98f, 0.42f, 0.4f, 1.0f};
constexpr float kArchOutline = 2.6f;
constexpr float kFinishLabelSize = 34.0f;

// Creates the piece in the parent's own scene. Position and scale are local to the parent, and the
// material is shared with the caller's other pieces rather than copied.
void AddPiece(GameObject& parent, const char* name, std::shared_ptr<const Mesh> mesh, glm::vec3 position,
              glm::vec3 scale, const std::shared_ptr<Material>& material) {
    GameObject* piece = parent.scene().CreateObject(name, &parent);
    piece->transform.SetLocalPosition(position);
    piece->transform.SetLocalScale(scale);
    piece->AddComponent<MeshRenderer>(std::move(mesh), material);
}

void AddChequeredPad(GameObject& marker) {
    const auto light = std::make_shared<Material>(kChequerLight);
    const auto dark = std::make_shared<Material>(kChequerDark);
    // Centres the grid on the marker: with 4 squares of 0.65 the first centre is at -0.975 and the
    // last at 0.975, which makes a pad 2.6 wide.
    const float start = -0.5f * kChequerSide * (kChequerSquares - 1);
    for (int row = 0; row < kChequerSquares; ++row) {
        for (int column = 0; column < kChequerSquares; ++column) {
            // The height is that of the square's centre: 0.05 + 0.015 = 0.065, so its underside
            // rests exactly at the lift of 0.05.
            const glm::vec3 position(start + column * kChequerSide, kChequerLift + kChequerHeight * 0.5f,
                                     start + row * kChequerSide);
            // Neighbours differ by one in row + column, so the parity alternates the two materials
            // along both axes.
            AddPiece(marker, "Square", Shapes::Box(), position, {kChequerSide, kChequerHeight, kChequerSide},
                     (row + column) % 2 == 0 ? light : dark);
        }
    }
}

void AddArch(GameObject& marker) {
    const auto paint = std::make_shared<Material>(kArchColour, kArchOutline);
    for (float side : {-1.0f, 1.0f}) {
        // Half the arch height puts the post's centre at 1.4, so that it stands on the floor and
        // ends at 2.8, where the crossbar is centred.
        AddPiece(marker, "Post", Shapes::Cylinder(), {side * kArchHalfWidth, kArchHeight * 0.5f, 0.0f},
                 kPostSize, paint);
    }
    AddPiece(marker, "Crossbar", Shapes::Box(), {0.0f, kArchHeight, 0.0f}, kCrossbarSize, paint);
    GameObject* sign = marker.scene().CreateObject("Sign", &marker);
    // The label shares the crossbar's centre, so a change of the arch height moves both together.
    sign->transform.SetLocalPosition({0.0f, kArchHeight, 0.0f});
    auto* label = sign->AddComponent<TextLabel>();
    label->text = "FINISH";
    label->fontSize = kFinishLabelSize;
    label->outlineWidth = 2.5f;
}

void AddRisingSparkles(GameObject& marker) {
    GameObject* object = marker.scene().CreateObject("Sparkles", &marker);
    auto* sparkles = object->AddComponent<ParticleBurst>();
    // No particles at once: the sparkles come from the steady emission rate below.
    sparkles->count = 0;
    sparkles->emissionRate = 14.0f;
    sparkles->speed = 2.2f;
    sparkles->coneAngle = 25.0f;
    sparkles->gravity = -0.5f;
    sparkles->lifetime = 1.4f;
    sparkles->size = 0.22f;
    sparkles->startColor = {1.0f, 0.9f, 0.45f, 1.0f};
    // Fades to white with zero alpha, so a sparkle thins out over its life instead of vanishing
    // abruptly.
    sparkles->endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    sparkles->playOnEnable = true;
}

}  // namespace

void LevelSceneBuilder::AddLevelControllers(Scene& scene, GameObject& player) {
    GameObject* level = scene.CreateObject(kLevelObject);
    level->AddComponent<LevelController>();
    level->AddComponent<TrackEventsController>();
    player.AddComponent<PlayerFinishActions>();
    player.AddComponent<ActionAreaAgent>();
    player.AddComponent<TriggerEnterAgent>();
}

// Call it once the worlds are in place: it covers the direct children present at that moment, and
// a world added later gets neither component.
void LevelSceneBuilder::AttachWorlds(GameObject& worldsObject) {
    worldsObject.AddComponent<WorldsController>();
    for (const auto& world : worldsObject.children()) {
        world->AddComponent<World>();
        world->AddComponent<WorldGlobalSettings>();
    }
}

WorldFinish* LevelSceneBuilder::AddWorldFinish(GameObject& world, const glm::vec3& position,
                                               int32_t finishActionID) {
    GameObject* finish = world.scene().CreateObject(kFinishObject, &world);
    // The tag and the layer set here mark the object as a trigger zone; both belong to the object
    // with the collider, not to the marker below it.
    finish->tag = TriggerEnterZone::kTag;
    finish->SetLayer(LayerMask::NameToLayer("Trigger"));
    // A world position, so `position` is not relative to the world object even though the finish
    // is its child.
    finish->transform.SetPosition(position);
    auto* trigger = finish->AddComponent<BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize(kFinishTriggerSize);
    // Raises the box by half its height: centred at 1, it spans 0 to 2 above the finish's origin
    // instead of sinking halfway into the floor.
    trigger->SetCenter({0.0f, kFinishTriggerSize.y * 0.5f, 0.0f});
    auto* worldFinish = finish->AddComponent<WorldFinish>();
    worldFinish->finishActionID = finishActionID;
    auto* zone = finish->AddComponent<TriggerEnterZone>();
    // The listener holds the WorldFinish weakly and checks it on each call, so an entry after that
    // component is gone does nothing.
    zone->onAgentEnter.AddListener([target = WeakRef<WorldFinish>(worldFinish)] {
        if (target)
            target->Finish();
    });
    AddFinishMarker(*finish);
    return worldFinish;
}

// Groups the pad, the arch and the sparkles under one child, so they follow the finish and can be
// moved or hidden as a unit.
void LevelSceneBuilder::AddFinishMarker(GameObject& finish) {
    GameObject* marker = finish.scene().CreateObject("Marker", &finish);
    AddChequeredPad(*marker);
    AddArch(*marker);
    AddRisingSparkles(*marker);
}

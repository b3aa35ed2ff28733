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
#include "platform/render/Shapes.h"
#include "player/PlayerFinishActions.h"
#include "world/ActionAreaAgent.h"
#include "world/TriggerEnterAgent.h"
#include "world/TriggerEnterZone.h"

namespace {

// The finish trigger: a box the character's whole body fits in, standing on the floor.
constexpr glm::vec3 kFinishTriggerSize{2.0f, 2.0f, 2.0f};
// The pad that shows where the finish is: a flat disc a little wider than the trigger.
constexpr glm::vec3 kFinishMarkerScale{2.4f, 0.03f, 2.4f};
constexpr glm::vec4 kFinishMarkerColour{0.35f, 0.85f, 0.45f, 1.0f};

}  // namespace

void LevelSceneBuilder::AddLevelControllers(Scene& scene, GameObject& player) {
    GameObject* level = scene.CreateObject(kLevelObject);
    level->AddComponent<LevelController>();
    level->AddComponent<TrackEventsController>();
    player.AddComponent<PlayerFinishActions>();
    player.AddComponent<ActionAreaAgent>();
    player.AddComponent<TriggerEnterAgent>();
}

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
    finish->tag = TriggerEnterZone::kTag;
    finish->layer = LayerMask::NameToLayer("Trigger");
    finish->transform.SetPosition(position);
    auto* trigger = finish->AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = kFinishTriggerSize;
    trigger->center = {0.0f, kFinishTriggerSize.y * 0.5f, 0.0f};
    auto* worldFinish = finish->AddComponent<WorldFinish>();
    worldFinish->finishActionID = finishActionID;
    auto* zone = finish->AddComponent<TriggerEnterZone>();
    zone->onAgentEnter.AddListener([target = WeakRef<WorldFinish>(worldFinish)] {
        if (target)
            target->Finish();
    });
    AddFinishMarker(*finish);
    return worldFinish;
}

void LevelSceneBuilder::AddFinishMarker(GameObject& finish) {
    GameObject* marker = finish.scene().CreateObject("Marker", &finish);
    marker->transform.SetLocalScale(kFinishMarkerScale);
    marker->AddComponent<MeshRenderer>(Shapes::Cylinder(), std::make_shared<Material>(kFinishMarkerColour));
}

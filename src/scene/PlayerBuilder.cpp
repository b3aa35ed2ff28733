#include "scene/PlayerBuilder.h"

#include "loot/PlayerLootDropperToDropArea.h"
#include "platform/animation/AimRig.h"
#include "platform/animation/Animator.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/objects/LayerMask.h"
#include "platform/objects/Scene.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "player/CMMenuController.h"
#include "player/CharacterRig.h"
#include "player/FollowCamera.h"
#include "player/PhysicsSimulateController.h"
#include "player/PlayerAnimsController.h"
#include "player/PlayerController.h"
#include "player/PlayerRoomSpawnChecker.h"
#include "player/PlayerSaveLoadPosition.h"
#include "player/VJHandler.h"
#include "scene/ContentSceneBuilder.h"
#include "scene/LootSceneBuilder.h"
#include "ui/VJTouchArea.h"
#include "world/RoomChecker.h"
#include "world/RoomDropController.h"

namespace {

using Anims = PlayerAnimsController;

constexpr float kJoystickSize = 200.0f;
constexpr float kKnobSize = 84.0f;

Animator::State Looping(const char* name) {
    Animator::State state;
    state.name = name;
    return state;
}

Animator::State PlayedOnce(const char* name, float length) {
    Animator::State state = Looping(name);
    state.length = length;
    state.loop = false;
    return state;
}

Animator::Transition BackWhenPlayed(const char* from, const char* to, float fadeSeconds) {
    Animator::Transition transition;
    transition.from = from;
    transition.to = to;
    transition.duration = fadeSeconds;
    transition.exitTime = 1.0f;
    return transition;
}

// The character's state machine: a looping locomotion state, holding and aiming poses, shots that play
// once and fall back to aiming, and the fall of the world finish on a layer that is always weighed in.
void DefineStates(Animator& anims) {
    anims.AddState(Animator::kBaseLayer, Looping("Locomotion"));
    anims.AddState(anims.AddLayer("RiffleHold"), Looping("Hold"));
    anims.AddState(anims.AddLayer("RiffleAim"), Looping("Aim"));
    const int gunAim = anims.AddLayer("GunAim");
    anims.AddState(gunAim, Looping("Aim"));
    anims.AddState(gunAim, PlayedOnce(Anims::kGunShootState, 0.25f));
    anims.AddTransition(gunAim, BackWhenPlayed(Anims::kGunShootState, "Aim", 0.1f));
    const int riffleFire = anims.AddLayer("RiffleFire");
    anims.AddState(riffleFire, Looping("Aim"));
    anims.AddState(riffleFire, PlayedOnce(Anims::kRiffleShootState, 0.15f));
    anims.AddTransition(riffleFire, BackWhenPlayed(Anims::kRiffleShootState, "Aim", 0.05f));
    const int fall = anims.AddLayer("Fall", 1.0f);
    anims.AddState(fall, Looping("Empty"));
    anims.AddState(fall, PlayedOnce(Anims::kFallingState, 1.0f));
}

AimRig* AddRig(GameObject& rigs, const char* name) {
    auto* rig = rigs.scene().CreateObject(name, &rigs)->AddComponent<AimRig>();
    rig->weight = 0.0f;
    return rig;
}

void BuildCharacterAnimation(GameObject& player, Transform& body) {
    auto* anims = player.AddComponent<Animator>();
    DefineStates(*anims);
    GameObject* rigs = player.scene().CreateObject("AimRigs", &player);
    auto* animation = player.AddComponent<PlayerAnimsController>();
    animation->anims = anims;
    animation->gunAimingRig = AddRig(*rigs, "GunAimingRig");
    animation->riffleHoldRig = AddRig(*rigs, "RiffleHoldRig");
    animation->riffleAimingRig = AddRig(*rigs, "RiffleAimingRig");
    auto* rig = player.AddComponent<CharacterRig>();
    rig->anims = anims;
    rig->gunAimingRig = animation->gunAimingRig;
    rig->riffleHoldRig = animation->riffleHoldRig;
    rig->riffleAimingRig = animation->riffleAimingRig;
    rig->Build(*body.gameObject, {0.98f, 0.62f, 0.18f, 1.0f}, {1.0f, 0.83f, 0.68f, 1.0f});
}

// What ties the character to the rooms: its saved position, the rooms it stands in, paying its bag into
// drop areas, and the room under its feet.
void AddRoomParts(GameObject& player, PlayerController& controller) {
    player.AddComponent<PlayerSaveLoadPosition>();
    player.AddComponent<PlayerRoomSpawnChecker>();
    auto* dropper = player.AddComponent<PlayerLootDropperToDropArea>();
    dropper->lootContainer = ContentSceneBuilder::PlayerBag(player.scene());
    dropper->dropStartTransform = &player.transform;
    auto* roomChecker = player.AddComponent<RoomChecker>();
    roomChecker->layerMask = LayerMask::GetMask({"Ground"});
    controller.roomChecker = roomChecker;
}

GameObject* BuildCharacter(Scene& scene) {
    GameObject* player = scene.CreateObject("Player");
    player->tag = "Player";
    player->layer = LayerMask::NameToLayer("Player");
    auto* body = player->AddComponent<Rigidbody>();
    body->constraints = Rigidbody::Constraints::FreezeRotation;
    auto* capsule = player->AddComponent<CapsuleCollider>();
    capsule->center = {0.0f, 1.0f, 0.0f};
    capsule->radius = 0.4f;
    capsule->height = 2.0f;
    player->AddComponent<BlobShadow>()->radius = 0.55f;

    GameObject* visibleBody = scene.CreateObject("Body", player);
    GameObject* bulletTarget = scene.CreateObject("BulletTarget", player);
    bulletTarget->transform.SetLocalPosition({0.0f, 1.2f, 0.0f});
    auto* controller = player->AddComponent<PlayerController>();
    player->AddComponent<PhysicsSimulateController>();
    controller->rotateTransform = &visibleBody->transform;
    controller->getBulletTransform = &bulletTarget->transform;
    BuildCharacterAnimation(*player, visibleBody->transform);
    LootSceneBuilder::AddPlayerLootCollector(*player);
    AddRoomParts(*player, *controller);
    return player;
}

void BuildCameras(Scene& scene, GameObject& player) {
    GameObject* mainCamera = scene.CreateObject("Main Camera");
    mainCamera->tag = "MainCamera";
    mainCamera->AddComponent<Camera>();
    mainCamera->AddComponent<CameraBrain>()->defaultBlendTime = 1.0f;

    GameObject* rig = scene.CreateObject("FollowCamera");
    auto* virtualCamera = rig->AddComponent<VirtualCamera>();
    virtualCamera->follow = &player;
    virtualCamera->lookAt = &player;
    virtualCamera->fieldOfView = 45.0f;
    auto* follow = rig->AddComponent<FollowCamera>();
    follow->followCameraSettings = PlayerBuilder::Framing();

    scene.CreateObject("CMMenuController")->AddComponent<CMMenuController>();
}

UIImage* AddDisc(GameObject& object, float size, glm::vec4 color) {
    object.AddComponent<UIRect>()->Anchor(glm::vec2(0.5f), glm::vec2(size));
    auto* image = object.AddComponent<UIImage>();
    image->shape = UIImage::Shape::Circle;
    image->color = color;
    image->raycastTarget = false;  // presses on the joystick are the joystick's, never the interface's
    return image;
}

void BuildJoystick(Scene& scene) {
    GameObject* canvas = scene.CreateObject("JoystickCanvas");
    canvas->AddComponent<Canvas>();
    GameObject* playArea = scene.CreateObject("PlayArea", canvas);
    auto* area = playArea->AddComponent<UIRect>();
    area->Stretch();
    playArea->AddComponent<VJTouchArea>();

    GameObject* joystick = scene.CreateObject("Joystick", playArea);
    AddDisc(*joystick, kJoystickSize, {0.1f, 0.08f, 0.2f, 0.3f});
    AddDisc(*scene.CreateObject("Knob", joystick), kKnobSize, {1.0f, 1.0f, 1.0f, 0.9f});
    auto* handler = joystick->AddComponent<VJHandler>();
    handler->parent = area;
    handler->myRectTransform = joystick->GetComponent<UIRect>();
}

}  // namespace

FollowCameraSettings PlayerBuilder::Framing() {
    FollowCameraSettings framing;
    framing.angle = {52.0f, 0.0f, 0.0f};
    framing.distance = 17.0f;
    framing.targetTrackedObjectOffset = {0.0f, 1.0f, 0.0f};
    return framing;
}

void PlayerBuilder::Build(Scene& scene) {
    Scene::BuildScope scope(scene);
    GameObject* player = BuildCharacter(scene);
    BuildCameras(scene, *player);
    BuildJoystick(scene);
    scene.CreateObject("RoomDropController")->AddComponent<RoomDropController>();
}

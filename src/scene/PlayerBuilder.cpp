/*
 * Assembles the player character, the cameras that follow it, the touch joystick and the room drop
 * controller. Build makes the character first, because the virtual camera needs it as its target.
 * Within the character the components are tied together by plain pointers and callbacks, so the
 * order of the steps in BuildCharacter matters. Fighting is connected separately:
 * LinkHealthToCombat runs once the shooter and the bullets exist and hands them the character's
 * health.
 */
#include "scene/PlayerBuilder.h"

#include "combat/BulletsController.h"
#include "combat/PlayerShooter.h"
#include "loot/PlayerLootCollector.h"
#include "loot/PlayerLootDropperToDropArea.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/math/MathUtil.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshSteeringFocus.h"
#include "platform/objects/LayerMask.h"
#include "platform/objects/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "player/CMMenuController.h"
#include "player/CameraShake.h"
#include "player/FollowCamera.h"
#include "player/HelpArrowPointer.h"
#include "player/PhysicsSimulateController.h"
#include "player/PlayerAnimsController.h"
#include "player/PlayerController.h"
#include "player/PlayerFootsteps.h"
#include "player/PlayerHealth.h"
#include "player/PlayerRespawner.h"
#include "player/PlayerRoomSpawnChecker.h"
#include "player/PlayerSaveLoadPosition.h"
#include "player/VJHandler.h"
#include "scene/CharacterBuilder.h"
#include "scene/ContentSceneBuilder.h"
#include "scene/HealthBarBuilder.h"
#include "scene/LootSceneBuilder.h"
#include "ui/VJTouchArea.h"
#include "world/RoomChecker.h"
#include "world/RoomDropController.h"

namespace {

constexpr float kJoystickSize = 200.0f;
constexpr float kKnobSize = 84.0f;
constexpr float kHealthBarHeight = 2.5f;
const glm::vec4 kHealthFillColor(0.36f, 0.84f, 0.42f, 1.0f);
constexpr float kFloorArrowSize = 1.6f;
constexpr float kFloorArrowLift = 0.06f;
constexpr glm::vec4 kFloorArrowColour{1.0f, 0.84f, 0.2f, 0.9f};

// The player's animation feeder, tied to the character's animator and aim rigs.
void AddAnimationFeeder(const CharacterBuilder::Parts& character) {
    // The pointers are copied at this moment, so the animator and the rigs must already be set in
    // `character` when this is called.
    auto* animation = character.root->AddComponent<PlayerAnimsController>();
    animation->anims = character.anims;
    animation->gunAimingRig = character.gunAimingRig;
    animation->riffleHoldRig = character.riffleHoldRig;
    animation->riffleAimingRig = character.riffleAimingRig;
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
    // Restricted to the "Ground" layer, so the check for the room underfoot does not hit props or
    // characters on other layers.
    roomChecker->layerMask = LayerMask::GetMask({"Ground"});
    // The controller shares this one checker instead of having its own, so both work from the same
    // room.
    controller.roomChecker = roomChecker;
}

// A burst of the shirt's colour where the body vanishes.
ParticleBurst* BuildDeathParticles(Scene& scene, GameObject& player, const CharacterLook& look) {
    auto* burst = scene.CreateObject("DeathParticles", &player)->AddComponent<ParticleBurst>();
    burst->count = 40;
    burst->speed = 6.0f;
    burst->coneAngle = 180.0f;
    burst->lifetime = 0.9f;
    burst->size = 0.35f;
    burst->startColor = look.shirt;
    // The end colour is the shirt's colour with alpha 0, so the particles fade out without
    // changing hue.
    burst->endColor = glm::vec4(glm::vec3(look.shirt), 0.0f);
    return burst;
}

// The character's hit points with the bar over its head, its death and return (no loot is picked up
// meanwhile), and the disc enemies steer round.
void AddHealthParts(Scene& scene, const CharacterBuilder::Parts& character, const CharacterLook& look) {
    GameObject& player = *character.root;
    auto* health = player.AddComponent<PlayerHealth>();
    health->healthBar = HealthBarBuilder::Build(scene, player, kHealthBarHeight, kHealthFillColor);
    // Hits, the respawn effect and the controller's bullet target all use the same point on the
    // body.
    health->hitTransform = character.bulletTarget;
    auto* respawner = player.AddComponent<PlayerRespawner>();
    respawner->respawnParticleSpawnTransform = character.bulletTarget;
    respawner->deathParticleSystem = BuildDeathParticles(scene, player, look);
    // Plain pointers are enough here: the health, the respawner and the collector are components
    // of the same player object.
    health->onDie.AddListener([respawner] { respawner->Respawn(); });
    // Finds the collector only if it was added before, which is why BuildCharacter calls
    // AddPlayerLootCollector first. Without a collector the step is skipped, and nothing stops a
    // dead player from collecting.
    if (auto* collector = player.GetComponent<PlayerLootCollector>())
        collector->playerIsDead = [health] { return health->isDead; };
    player.AddComponent<NavMeshObstacle>()->radius = 0.45f;
}

// The arrow on the floor that HelpArrowPointer turns towards a help arrow; a root object of its own.
GameObject* BuildFloorArrow(Scene& scene) {
    GameObject* arrow = scene.CreateObject("HelpArrowPointer");
    // Hidden from the start; HelpArrowPointer holds the object and has to activate it when there
    // is something to point at.
    arrow->SetActive(false);
    GameObject* picture = scene.CreateObject("Picture", arrow);
    // The child holds the lift and the tilt, so the parent can be placed on the floor and turned
    // about the vertical axis without regard to how the picture lies. The small lift keeps the
    // picture from coinciding with the floor.
    picture->transform.SetLocalPosition({0.0f, kFloorArrowLift, 0.0f});
    picture->transform.SetLocalRotation(MathUtil::Euler({90.0f, 0.0f, 0.0f}));  // lying, pointing ahead
    auto* sprite = picture->AddComponent<SpriteRenderer>();
    sprite->sprite = "arrow";
    // A sprite turned to the camera would lose the flat rotation set above.
    sprite->faceCamera = false;
    sprite->size = glm::vec2(kFloorArrowSize);
    sprite->color = kFloorArrowColour;
    return arrow;
}

// Builds the body first and returns its root. The animation comes before its feeder and the loot
// collector before the health parts, as the later step in each pair uses what the earlier one set
// up.
GameObject* BuildCharacter(Scene& scene) {
    const CharacterLook look;
    CharacterBuilder::Parts character = CharacterBuilder::BuildBody(scene, "Player", "Player", look);
    GameObject* player = character.root;
    player->tag = "Player";
    // Collisions may push the character but not tip or spin it; turning is done on the body
    // through rotateTransform, so the root keeps its rotation.
    player->AddComponent<Rigidbody>()->constraints = Rigidbody::Constraints::FreezeRotation;
    auto* controller = player->AddComponent<PlayerController>();
    player->AddComponent<PhysicsSimulateController>();
    player->AddComponent<NavMeshSteeringFocus>();  // the crowd steers finely around the character
    controller->rotateTransform = character.body;
    controller->getBulletTransform = character.bulletTarget;
    CharacterBuilder::AddAnimation(character, look);
    AddAnimationFeeder(character);
    LootSceneBuilder::AddPlayerLootCollector(*player);
    AddRoomParts(*player, *controller);
    AddHealthParts(scene, character, look);
    player->AddComponent<PlayerFootsteps>();
    player->AddComponent<HelpArrowPointer>()->arrow = BuildFloorArrow(scene);
    return player;
}

// The real camera and its framing are separate objects: the main camera carries the brain, which
// blends over one second, and the rig only describes a view that follows the player.
void BuildCameras(Scene& scene, GameObject& player) {
    GameObject* mainCamera = scene.CreateObject("Main Camera");
    mainCamera->tag = "MainCamera";
    mainCamera->AddComponent<Camera>();
    mainCamera->AddComponent<CameraBrain>()->defaultBlendTime = 1.0f;
    mainCamera->AddComponent<CameraShake>();

    GameObject* rig = scene.CreateObject("FollowCamera");
    auto* virtualCamera = rig->AddComponent<VirtualCamera>();
    virtualCamera->follow = &player;
    virtualCamera->lookAt = &player;
    virtualCamera->fieldOfView = 45.0f;
    auto* follow = rig->AddComponent<FollowCamera>();
    // The start framing comes from Framing(), the same source other builders can ask, so the
    // values stay in one place.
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

// Nests the touch area, the joystick and the knob in that order. The touch area fills the canvas,
// and its rectangle is also the handler's parent, the space the joystick is placed in.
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
    // AddDisc created this rectangle, so it must run before the lookup, which would find none
    // otherwise.
    handler->myRectTransform = joystick->GetComponent<UIRect>();
}

}  // namespace

FollowCameraSettings PlayerBuilder::Framing() {
    FollowCameraSettings framing;
    framing.angle = {52.0f, 0.0f, 0.0f};
    framing.distance = 17.0f;
    // Aims one unit above the character's origin, so the body rather than the feet is the point
    // that is tracked.
    framing.targetTrackedObjectOffset = {0.0f, 1.0f, 0.0f};
    return framing;
}

// Call it after Build and after the fighting parts exist. A shooter or bullets controller that is
// not found is passed over silently, so calling too early leaves that part without a link to the
// health. The player must have a PlayerHealth.
void PlayerBuilder::LinkHealthToCombat(GameObject& player) {
    auto* health = player.GetComponent<PlayerHealth>();
    // One test is shared by the shooter and the bullets. It keeps a plain pointer, so the player
    // has to live as long as they may call it.
    auto isDead = [health] { return health->isDead; };
    if (auto* shooter = player.GetComponent<PlayerShooter>())
        shooter->playerIsDead = isDead;
    // The bullets controller is an object of its own and is found by this exact name; renaming it
    // there breaks the link.
    GameObject* bulletsObject = player.scene().Find("BulletsController");
    if (auto* bullets = bulletsObject ? bulletsObject->GetComponent<BulletsController>() : nullptr) {
        bullets->playerIsDead = isDead;
        // Bullets count damage in whole numbers while the health takes a float, hence the
        // conversion.
        bullets->playerGetDamage = [health](int32_t damage) {
            health->GetDamage(static_cast<float>(damage));
        };
    }
}

void PlayerBuilder::Build(Scene& scene) {
    // Stands first so that it covers everything created below, and it ends when the function
    // returns.
    Scene::BuildScope scope(scene);
    GameObject* player = BuildCharacter(scene);
    BuildCameras(scene, *player);
    BuildJoystick(scene);
    scene.CreateObject("RoomDropController")->AddComponent<RoomDropController>();
}

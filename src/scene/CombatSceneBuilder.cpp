/*
 * Turns the bullet and weapon tables into scene objects and ties them together with pointers and
 * listeners. Build runs its steps in one scope: bullets, then the radar and shooter on the player,
 * then the weapons, whose controller is handed on to the weapon bar, and last the character's
 * links. A player without a PlayerController or CharacterRig still gets its weapons: steps fall
 * back to the player object or skip a link. Bullets are left as prefabs, while weapon models are
 * built at once and start inactive.
 */
#include "scene/CombatSceneBuilder.h"

#include <memory>
#include <string>

#include "combat/BulletsController.h"
#include "combat/BulletsPool.h"
#include "combat/DetectRadar.h"
#include "combat/PlayerShooter.h"
#include "combat/SimpleBullet.h"
#include "combat/Weapon.h"
#include "combat/WeaponSelector.h"
#include "combat/WeaponsController.h"
#include "combat/WeaponsRenderer.h"
#include "components/CharacterRig.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/MathUtil.h"
#include "platform/objects/LayerMask.h"
#include "platform/objects/Prefab.h"
#include "platform/objects/Scene.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/Shapes.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRect.h"
#include "player/PlayerController.h"
#include "scene/CombatContent.h"
#include "scene/PillBarBuilder.h"

namespace {

// The view cone: how far and how wide the character sees, and how finely its fan is drawn.
constexpr float kViewRadius = 11.0f;
constexpr float kViewAngle = 110.0f;
// Over the 110 degrees of kViewAngle this gives 110 * 0.4 = 44 rays, so widening the angle raises
// the ray count too.
constexpr float kViewMeshResolution = 0.4f;  // rays per degree
constexpr float kViewConeHeight = 0.06f;     // just above the floor
const glm::vec4 kViewConeColour{1.0f, 0.95f, 0.75f, 0.22f};

// Set on the shooter in BuildShooter; LinkCharacter reads it back from there, so the character
// follows a change made here.
constexpr float kAimingTime = 4.0f;
constexpr float kHandAimingSpeed = 3.0f;
constexpr float kHandHeight = 1.3f;

// The weapon bar, reference units: a larger pill than the bag bars', at the right under them.
const PillBarBuilder::Style kBarStyle{{176.0f, 64.0f}, 60.0f, 6.0f, 30.0f};
constexpr float kBarMargin = 14.0f;
constexpr float kBarTop = 86.0f;

// A further turret bullet kind must be added here, or CastLayersOf would give it the "Enemy" layer
// in place of "Player".
bool IsTurretBullet(BulletData::BulletType type) {
    return type == BulletData::BulletType::Turret_Bullet_1;
}

// Turret bullets hit the player; the character's hit enemies and turrets. Both stop at obstacles.
LayerMask CastLayersOf(BulletData::BulletType type) {
    return LayerMask::GetMask({IsTurretBullet(type) ? "Player" : "Enemy", "Obstacle"});
}

// Makes a new material on each call. BulletPrefab calls it once per kind, so the bullets of one
// kind share a material and a change to it shows on them all.
std::shared_ptr<Material> Glowing(glm::vec3 colour) {
    auto material = std::make_shared<Material>(glm::vec4(colour, 1.0f));
    material->SetFloat(Material::kEmission, 1.0f);
    return material;
}

// The burst hangs from the controller's object, not from a bullet, so it does not depend on the
// bullet that hit staying active. Start and end colours differ only in alpha, 1 to 0.
ParticleBurst* AddImpact(Scene& scene, GameObject& parent, const BulletKindContent& kind) {
    GameObject* object = scene.CreateObject("Impact_" + BulletData::BulletTypeName(kind.bulletType), &parent);
    auto* impact = object->AddComponent<ParticleBurst>();
    impact->count = 10;
    impact->speed = 3.5f;
    impact->coneAngle = 180.0f;
    impact->gravity = 4.0f;
    impact->lifetime = 0.3f;
    impact->size = 0.22f;
    impact->startColor = glm::vec4(kind.impactColour, 1.0f);
    impact->endColor = glm::vec4(kind.impactColour, 0.0f);
    return impact;
}

AudioSource* AddShotSound(Scene& scene, GameObject& parent, const BulletKindContent& kind) {
    GameObject* object =
        scene.CreateObject("ShotSound_" + BulletData::BulletTypeName(kind.bulletType), &parent);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = AudioClips::Get(kind.shootSound);
    // Without this the clip would be set to sound as the source wakes, before a shot is fired.
    source->playOnAwake = false;
    return source;
}

// The flash is a component of the muzzle object itself, while the fever sparks get a child object
// of their own.
ParticleBurst* AddMuzzleFlash(GameObject& muzzle) {
    auto* flash = muzzle.AddComponent<ParticleBurst>();
    flash->count = 6;
    flash->speed = 1.5f;
    flash->coneAngle = 180.0f;
    flash->gravity = 0.0f;
    flash->lifetime = 0.08f;
    flash->size = 0.35f;
    flash->endSize = 0.1f;
    flash->startColor = {1.0f, 0.92f, 0.45f, 1.0f};
    flash->endColor = {1.0f, 0.55f, 0.15f, 0.0f};
    return flash;
}

// Sparks that stream off the muzzle while fever mode is on.
ParticleBurst* AddFeverSparks(Scene& scene, GameObject& muzzle) {
    auto* sparks = scene.CreateObject("FeverSparks", &muzzle)->AddComponent<ParticleBurst>();
    // No particles come as a burst; emissionRate alone feeds the stream.
    sparks->count = 0;
    sparks->emissionRate = 18.0f;
    sparks->speed = 1.2f;
    sparks->coneAngle = 180.0f;
    sparks->gravity = -1.5f;  // they drift up
    sparks->lifetime = 0.35f;
    sparks->size = 0.16f;
    sparks->startColor = {1.0f, 0.55f, 0.15f, 1.0f};
    sparks->endColor = {1.0f, 0.9f, 0.35f, 0.0f};
    return sparks;
}

// Copies one level's row and adds the model that fires it. The levels of a kind all point to the
// same Weapon, which the scene object holds, not this data.
WeaponLevelData LevelOf(const WeaponLevelContent& level, Weapon* weapon) {
    WeaponLevelData data;
    data.bulletType = level.bulletType;
    data.weapon = weapon;
    data.weaponSprite = level.weaponSprite;
    data.shootDelay = level.shootDelay;
    data.damage = level.damage;
    data.shotsCount = level.shotsCount;
    data.angleRange = level.angleRange;
    return data;
}

}  // namespace

void CombatSceneBuilder::Build(Scene& scene, const CombatContent& combat, GameObject& player,
                               GameObject& interface) {
    Scene::BuildScope scope(scene);
    BuildBullets(scene, combat);
    BuildShooter(scene, player);
    // Must come before the weapon bar, which listens to the controller returned here.
    WeaponsController* weapons = BuildWeapons(scene, combat, player);
    BuildWeaponBar(scene, interface, *weapons);
    LinkCharacter(player);
}

void CombatSceneBuilder::BuildBullets(Scene& scene, const CombatContent& combat) {
    GameObject* object = scene.CreateObject("BulletsController");
    auto* controller = object->AddComponent<BulletsController>();
    for (const BulletKindContent& kind : combat.bullets) {
        // The reference is used only within this pass, since adding the next element may move the
        // earlier ones.
        BulletData& data = controller->bulletDatas.emplace_back();
        data.bulletType = kind.bulletType;
        data.bullet = BulletPrefab(kind);
        data.impactParticle = AddImpact(scene, *object, kind);
        data.speed = kind.speed;
        data.lifeTime = kind.lifeTime;
        data.shootAudioSource = AddShotSound(scene, *object, kind);
    }
    scene.CreateObject("BulletsPool")->AddComponent<BulletsPool>();
}

// A bullet is a glowing slug, stretched along its flight, with the sweep's sphere beside it.
Prefab CombatSceneBuilder::BulletPrefab(const BulletKindContent& kind) {
    const std::string name = "Bullet_" + BulletData::BulletTypeName(kind.bulletType);
    const auto material = Glowing(kind.colour);
    // Captures by value: the kind, its name and the material pointer are copied into the prefab,
    // so it can make bullets after the content tables are gone.
    return Prefab([=](Scene& scene, GameObject* parent) {
        GameObject* root = scene.CreateObject(name, parent);
        root->SetActive(false);  // shown when fired
        auto* bullet = root->AddComponent<SimpleBullet>();
        bullet->castLayers = CastLayersOf(kind.bulletType);
        auto* sphere = root->AddComponent<SphereCollider>();
        sphere->SetRadius(kind.radius);
        // Disabled as a collider of its own; the bullet gets it through checkSphereCollider, with
        // the kind's radius.
        sphere->SetEnabled(false);
        bullet->checkSphereCollider = sphere;
        // The capsule's long axis (y, 2 units) is laid along the flight.
        GameObject* model = scene.CreateObject("Model", root);
        model->transform.SetLocalRotation(MathUtil::Euler({90.0f, 0.0f, 0.0f}));
        // The quarter turn swaps y and z, so length goes into the y scale and height into the z
        // scale. The half makes up for the 2-unit capsule: a length of 0.8 gives a scale of 0.4,
        // and 2 * 0.4 = 0.8.
        model->transform.SetLocalScale({kind.size.x, kind.size.z * 0.5f, kind.size.y});
        model->AddComponent<MeshRenderer>(Shapes::Capsule(), material);
        return root;
    });
}

// The radar turns with the body and lies just above the floor, where its view cone is drawn.
void CombatSceneBuilder::BuildShooter(Scene& scene, GameObject& player) {
    auto* controller = player.GetComponent<PlayerController>();
    // With a controller, its rotateTransform must already be set, because the radar is parented to
    // that object on the next line.
    Transform* body = controller ? controller->rotateTransform : &player.transform;
    GameObject* radarObject = scene.CreateObject("DetectRadar", body->gameObject);
    radarObject->transform.SetLocalPosition({0.0f, kViewConeHeight, 0.0f});
    auto* radar = radarObject->AddComponent<DetectRadar>();
    radar->viewRadius = kViewRadius;
    radar->viewAngle = kViewAngle;
    radar->meshResolution = kViewMeshResolution;
    radar->targetMask = LayerMask::GetMask({"Enemy"});
    radar->obstacleMask = LayerMask::GetMask({"Obstacle"});
    // The renderer starts with no mesh, only the cone's material; the radar holds it through
    // viewMeshFilter.
    radar->viewMeshFilter =
        radarObject->AddComponent<MeshRenderer>(nullptr, std::make_shared<Material>(kViewConeColour));
    if (controller)
        controller->detectRadar = radar;

    GameObject* aimPoint = scene.CreateObject("HandAimingPoint", &player);
    // A child of the player rather than of the turning body, so turning only the body leaves this
    // point where it is: 1.3 up and 1 ahead of the player.
    aimPoint->transform.SetLocalPosition({0.0f, kHandHeight, 1.0f});
    auto* shooter = player.AddComponent<PlayerShooter>();
    shooter->aimingTime = kAimingTime;
    shooter->playerEnemiesRadar = radar;
    shooter->handAimingTransform = &aimPoint->transform;
    shooter->handAimingSpeed = kHandAimingSpeed;
    if (auto* rig = player.GetComponent<CharacterRig>())
        rig->aimTarget = &aimPoint->transform;
}

WeaponsController* CombatSceneBuilder::BuildWeapons(Scene& scene, const CombatContent& combat,
                                                    GameObject& player) {
    auto* weapons = scene.CreateObject("WeaponsController")->AddComponent<WeaponsController>();
    const auto* rig = player.GetComponent<CharacterRig>();
    // Without a rig, or with a rig that has no gun joint, the weapons hang from the player object
    // itself.
    GameObject* hand = rig && rig->gun ? rig->gun->gameObject : &player;
    // The weapon models take the place of the body's plain barrel.
    if (Transform* barrel = hand->transform.Find("Barrel"); barrel && !combat.weapons.empty())
        barrel->gameObject->SetActive(false);
    GameObject* holder = scene.CreateObject("Weapons", hand);
    holder->AddComponent<WeaponsRenderer>();
    for (const WeaponKindContent& kind : combat.weapons) {
        WeaponData& data = weapons->weaponDatas.emplace_back();
        data.weaponType = kind.weaponType;
        data.weaponLevel = kind.weaponLevel;
        // Level 0 marks a weapon not owned yet: it keeps its entry and model but stays closed,
        // while level 1 or more opens it.
        data.isOpen = kind.weaponLevel > 0;
        // One model per kind, built before the levels because each level's data stores its
        // pointer.
        Weapon* weapon = BuildWeaponModel(scene, *holder, kind);
        for (const WeaponLevelContent& level : kind.weaponLevelDatas)
            data.weaponLevelDatas.push_back(LevelOf(level, weapon));
    }
    return weapons;
}

// The model hangs from the hand joint, whose -y points along the aimed arm: the barrel runs that way
// and the muzzle sits at its end.
Weapon* CombatSceneBuilder::BuildWeaponModel(Scene& scene, GameObject& holder,
                                             const WeaponKindContent& kind) {
    GameObject* object = scene.CreateObject("Weapon_" + WeaponData::WeaponTypeName(kind.weaponType), &holder);
    object->SetActive(false);                // shown when equipped
    const glm::vec3 size = kind.model.size;  // width, height, length
    GameObject* barrel = scene.CreateObject("Barrel", object);
    // The grip end reaches 0.1 above the joint. For a length of 0.6 the centre is at -0.3 + 0.1 =
    // -0.2, so the barrel runs from 0.1 down to -0.5, where the muzzle is also put (-0.6 + 0.1).
    barrel->transform.SetLocalPosition({0.0f, -size.z * 0.5f + 0.1f, 0.0f});
    // Length goes into y, the axis along the arm, which leaves height for z.
    barrel->transform.SetLocalScale({size.x, size.z, size.y});
    barrel->AddComponent<MeshRenderer>(Shapes::Box(),
                                       std::make_shared<Material>(glm::vec4(kind.model.colour, 1.0f), 2.0f));
    GameObject* muzzle = scene.CreateObject("Muzzle", object);
    muzzle->transform.SetLocalPosition({0.0f, -size.z + 0.1f, 0.0f});
    auto* weapon = object->AddComponent<Weapon>();
    weapon->shootT = &muzzle->transform;
    weapon->shootParticle = AddMuzzleFlash(*muzzle);
    weapon->feverParticle = AddFeverSparks(scene, *muzzle);
    return weapon;
}

// The bar at the right under the bag bars: the weapon's icon and its damage per second; a press switches
// to the next owned weapon.
void CombatSceneBuilder::BuildWeaponBar(Scene& scene, GameObject& interface, WeaponsController& weapons) {
    GameObject* bar = scene.CreateObject("WeaponBar", &interface);
    UIRect* rect = PillBarBuilder::AddPill(*bar, kBarStyle, true);
    // Anchor and pivot share the same corner, so the offset below is measured from the interface's
    // corner to the bar's own: 14 in from the right and 86 down.
    rect->anchorMin = rect->anchorMax = {1.0f, 0.0f};
    rect->pivot = {1.0f, 0.0f};
    rect->anchoredPosition = {-kBarMargin, kBarTop};
    auto* button = bar->AddComponent<UIButton>();

    auto* selector = scene.CreateObject("WeaponSelector")->AddComponent<WeaponSelector>();
    selector->barObj = bar;
    selector->barWeaponImage = PillBarBuilder::AddIcon(scene, *bar, kBarStyle);
    selector->dpsText = PillBarBuilder::AddText(scene, *bar, kBarStyle, "Dps");
    // The listener holds a weak reference and tests it, so a press after the selector is gone does
    // nothing.
    button->onClick.AddListener([selector = WeakRef<WeaponSelector>(selector)] {
        if (selector)
            selector->SwitchWeapon();
    });
    // The selector is set up when the controller raises onInit, not here, where the weapons have
    // only just been built.
    weapons.onInit.AddListener([selector = WeakRef<WeaponSelector>(selector)] {
        if (selector)
            selector->Init();
    });
}

// The character turns toward the shooter's target and poses the weapon kind in hand.
void CombatSceneBuilder::LinkCharacter(GameObject& player) {
    auto* controller = player.GetComponent<PlayerController>();
    if (!controller)
        return;
    // Captures nothing and looks up the shooter at each call, so it follows whichever instance is
    // current. Callers get null when there is no shooter or it has no target.
    controller->combatLinks.shootTarget = [] {
        const PlayerShooter* shooter = PlayerShooter::instance;
        return shooter && shooter->hasTarget ? shooter->shootTarget : nullptr;
    };
    controller->combatLinks.currWeaponType = [] {
        const WeaponsController* weapons = WeaponsController::instance;
        // The link passes the kind as a plain integer, and Gun stands in while there is no weapons
        // controller.
        return static_cast<int32_t>(weapons ? weapons->currWeaponType : WeaponType::Gun);
    };
    controller->combatLinks.aimingTime = [] {
        const PlayerShooter* shooter = PlayerShooter::instance;
        // Gives 1 only while no shooter exists; otherwise the shooter's own value, set to 4 in
        // BuildShooter.
        return shooter ? shooter->aimingTime : 1.0f;
    };
}

/*
 * Turns the turret entries of the built rooms into scene objects. For each entry a character body
 * is built, parented, placed and set on a pedestal, then made a hit target, animated and given its
 * combat components. Values from the turret's kind are copied into those components, and two
 * listeners join them: a death reaches the Turret, a shot reaches the TurretAnims.
 */
#include "scene/TurretSceneBuilder.h"

#include "combat/Health.h"
#include "combat/Turret.h"
#include "combat/TurretAnims.h"
#include "combat/TurretRaging.h"
#include "combat/TurretRotator.h"
#include "combat/TurretSettings.h"
#include "combat/TurretShooter.h"
#include "platform/math/MathUtil.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/LayerMask.h"
#include "platform/objects/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shapes.h"
#include "scene/CharacterBuilder.h"
#include "scene/HitTargetBuilder.h"
#include "scene/WorldSceneBuilder.h"

namespace {

const glm::vec3 kMuzzle(0.35f, 1.25f, 0.7f);  // in front of the gun, in the head's frame
// The column the legless body stands on, up to where its hips would be.
const glm::vec3 kPedestalSize(0.95f, 0.95f, 0.95f);
const glm::vec4 kPedestalColour(0.3f, 0.32f, 0.38f, 1.0f);

void BuildPedestal(Scene& scene, GameObject& turret) {
    GameObject* pedestal = scene.CreateObject("Pedestal", &turret);
    // Lifted by half its height, 0.95 / 2 = 0.475, so a cylinder mesh one unit tall and centred on
    // its origin has its foot at the turret's own origin.
    pedestal->transform.SetLocalPosition({0.0f, kPedestalSize.y * 0.5f, 0.0f});
    pedestal->transform.SetLocalScale(kPedestalSize);
    pedestal->AddComponent<MeshRenderer>(
        Shapes::Cylinder(), std::make_shared<Material>(kPedestalColour, WorldSceneBuilder::kPieceOutline));
}

CharacterLook TurretLook() {
    CharacterLook look;
    look.shirt = {0.42f, 0.46f, 0.54f, 1.0f};
    look.skin = {0.86f, 0.3f, 0.28f, 1.0f};
    // The same red, green and blue as kPedestalColour but held separately, so a change of one
    // needs the other to keep body and column matching.
    look.trousers = {0.3f, 0.32f, 0.38f, 1.0f};
    look.gunColor = {0.16f, 0.16f, 0.2f, 1.0f};
    look.bulk = 1.35f;
    look.headSize = 0.5f;
    look.legs = false;
    return look;
}

TurretSettings* AddSettings(GameObject& turret, const TurretKindContent& kind, const DropTables& dropTables) {
    auto* settings = turret.AddComponent<TurretSettings>();
    settings->rageRadius = kind.rageRadius;
    settings->hitAngle = kind.hitAngle;
    settings->attackDelay = kind.attackDelay;
    settings->attackSpeed = kind.attackSpeed;
    settings->bulletType = kind.bulletType;
    settings->damageValue = kind.damageValue;
    settings->healthAmount = kind.healthAmount;
    // A kind whose table name is not found keeps the component's initial loot list; the turret is
    // still built.
    if (const auto table = dropTables.find(kind.dropTable); table != dropTables.end())
        settings->dropLootDatas = table->second;
    return settings;
}

void AddParts(Scene& scene, const CharacterBuilder::Parts& body, const TurretKindContent& kind) {
    GameObject& turret = *body.root;
    auto* raging = turret.AddComponent<TurretRaging>();
    raging->rayLayer = LayerMask::GetMask({"Player", "Obstacle"});
    raging->rageUpdateDelay = kind.rageUpdateDelay;
    auto* rotator = turret.AddComponent<TurretRotator>();
    rotator->rotSpeed = kind.rotSpeed;
    // The body turns, not the root, so the pedestal under the root stays still. The muzzle is a
    // child of the body for the same reason: the point shots leave from swings round with the gun.
    rotator->rotateTransform = body.body;
    auto* shooter = turret.AddComponent<TurretShooter>();
    GameObject* muzzle = scene.CreateObject("Muzzle", body.body->gameObject);
    muzzle->transform.SetLocalPosition(kMuzzle);
    shooter->shootTransform = &muzzle->transform;
    auto* anims = turret.AddComponent<TurretAnims>();
    // The listener keeps a plain pointer, so the TurretAnims must live as long as the shooter can
    // raise onShoot; both sit on the same object.
    shooter->onShoot.AddListener([anims] { anims->OnBeginAtack(); });
}

}  // namespace

GameObject* TurretSceneBuilder::BuildTurret(Scene& scene, GameObject& parent, const TurretContent& placed,
                                            const TurretKindContent& kind, const DropTables& dropTables,
                                            const std::string& key) {
    const CharacterLook look = TurretLook();
    CharacterBuilder::Parts body = CharacterBuilder::BuildBody(scene, "Turret", "Enemy", look);
    GameObject& turretObject = *body.root;
    turretObject.transform.SetParent(&parent.transform, false);
    turretObject.transform.SetPosition(placed.position);
    // The placed angle goes on the body alone, the same transform the rotator is given, and leaves
    // the root and its pedestal unturned.
    body.body->SetLocalRotation(MathUtil::Euler({0.0f, placed.rotationY, 0.0f}));
    BuildPedestal(scene, turretObject);

    HitTargetSettings target;
    target.healthAmount = kind.healthAmount;
    target.tag = "Turret";
    target.hitPointHeight = 1.2f;
    const HitTarget hit = HitTargetBuilder::Build(scene, turretObject, target);
    CharacterBuilder::AddAnimation(body, look);
    TurretAnims::AddShotState(*body.anims);

    AddSettings(turretObject, kind, dropTables);
    auto* turret = turretObject.AddComponent<Turret>();
    turret->key = key;
    turret->colliderTransform = &turretObject.transform;
    turret->lootDropTransform = &turretObject.transform;
    // Connected after the key and both transforms are set, so OnKill finds them filled in whenever
    // the health runs out.
    hit.health->onDie.AddListener([turret] { turret->OnKill(); });
    AddParts(scene, body, kind);
    return &turretObject;
}

void TurretSceneBuilder::Build(Scene& scene, const GameContent& game, const BuiltRooms& rooms) {
    for (const RoomParts& room : rooms) {
        const std::vector<TurretContent>& turrets = room.content().turrets;
        // The index restarts at 0 in each room and becomes part of the key, so reordering a room's
        // list or inserting into it gives the turrets after that point different keys.
        for (size_t index = 0; index < turrets.size(); ++index)
            BuildTurret(scene, *room.dynamicObjects, turrets[index], game.turrets.at(turrets[index].kind),
                        game.loot.dropTables, TurretKey(room.world->worldName, room.roomNumber, index));
    }
}

// The second turret of room 3 in a world named Forest has index 1 and gets Forest_Room_3_turret_1.
std::string TurretSceneBuilder::TurretKey(const std::string& worldName, int roomNumber, size_t turretIndex) {
    return WorldSceneBuilder::RoomName(worldName, roomNumber) + "_turret_" + std::to_string(turretIndex);
}

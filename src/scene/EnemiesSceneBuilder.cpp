/*
 * Builds what enemies need in a scene: shared controllers, death bursts and damage numbers once,
 * then the spawners of each room. Enemy kinds and damage numbers are registered as templates, and
 * no enemy is spawned here. Spawners are wired to their room's onRoomSpawned event, so spawning
 * starts when that event fires. The shared parts are made even when there are no rooms.
 */
#include "scene/EnemiesSceneBuilder.h"

#include "enemies/BoosRoomSpawner.h"
#include "enemies/EnemieRoomSpawner.h"
#include "enemies/EnemieSpawner.h"
#include "enemies/EnemiesController.h"
#include "enemies/EnemiesDeathParticles.h"
#include "enemies/EnemiesPool.h"
#include "enemies/EnemiesSpawnController.h"
#include "enemies/EnemiesWalkController.h"
#include "enemies/SpawnSettings.h"
#include "loot/DamageDrop.h"
#include "loot/DamageDropController.h"
#include "platform/objects/LayerMask.h"
#include "platform/objects/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleBurst.h"
#include "platform/ui/TextLabel.h"
#include "scene/ContentPackage.h"
#include "scene/EnemyBuilder.h"
#include "world/Room.h"
#include "world/RoomPlayerEnterSpawnArea.h"

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec4 kTurretDeathColour{0.45f, 0.45f, 0.5f, 1.0f};

// One look for all death bursts; only the name and colour differ between callers.
ParticleBurst* AddDeathBurst(Scene& scene, GameObject& parent, const std::string& name,
                             const glm::vec4& colour) {
    auto* burst = scene.CreateObject(name, &parent)->AddComponent<ParticleBurst>();
    burst->count = 24;
    burst->speed = 5.0f;
    burst->coneAngle = 80.0f;
    burst->lifetime = 0.6f;
    burst->size = 0.35f;
    burst->startColor = colour;
    // Same colour with zero alpha, so particles fade out without darkening on the way.
    burst->endColor = glm::vec4(glm::vec3(colour), 0.0f);
    return burst;
}

// A flight from `from` in a hop onto `position`.
EnemieSpawner* AddSpawnPoint(Scene& scene, GameObject& parent, const EnemieSpawnerContent& point) {
    // The object stands at the landing position, not where the flight begins; the start is held
    // only by the curve.
    GameObject* object = scene.CreateObject("EnemieSpawner", &parent);
    object->transform.SetPosition(point.position);
    auto* spawner = object->AddComponent<EnemieSpawner>();
    auto* settings = object->AddComponent<SpawnSettings>();
    // Raises only the handles between the two ends, straight up by arcHeight. With an arcHeight of
    // 0 every handle falls on its own end and the flight is a straight line.
    const glm::vec3 lift = kUp * point.arcHeight;
    settings->bezierCurve.SetAnchors({{point.from, point.from, point.from + lift},
                                      {point.position, point.position + lift, point.position}});
    settings->spawnTime = point.spawnTime;
    settings->animKey = point.animKey;
    return spawner;
}

// Trigger boxes over the room's floors that tell the player's spawn checker it is inside the room.
void AddSpawnArea(Scene& scene, GameObject& parent, const RoomContent& content) {
    GameObject* area = scene.CreateObject("RoomSpawnArea", &parent);
    area->AddComponent<RoomPlayerEnterSpawnArea>();
    // One box per floor under a single area object, so a room of several floors is covered piece
    // by piece and gaps between floors stay outside the area.
    for (const BoxContent& floor : content.floors) {
        GameObject* box = scene.CreateObject("Area", area);
        box->tag = RoomPlayerEnterSpawnArea::kTag;
        box->SetLayer(LayerMask::NameToLayer("Trigger"));
        // Floor positions are centres, so half the thickness is added to reach the surface: a
        // floor at y 0 with size 1 has its top at 0.5. The box is then raised by half its own
        // height so that its underside rests on that surface.
        const float top = floor.position.y + floor.size.y * 0.5f;
        box->transform.SetPosition(
            {floor.position.x, top + EnemiesSceneBuilder::kSpawnAreaHeight * 0.5f, floor.position.z});
        auto* collider = box->AddComponent<BoxCollider>();
        // A trigger reports overlap without blocking, so the player can walk through the box.
        collider->SetIsTrigger(true);
        collider->SetSize({floor.size.x, EnemiesSceneBuilder::kSpawnAreaHeight, floor.size.z});
    }
}

void BuildRoomSpawner(Scene& scene, GameObject& parent, Room& room, const EnemieRoomSpawnerContent& content) {
    GameObject* object = scene.CreateObject("EnemieRoomSpawner", &parent);
    auto* spawner = object->AddComponent<EnemieRoomSpawner>();
    spawner->enemySpawnDatas = content.enemySpawnDatas;
    spawner->startSpawnBeginDelay = content.startSpawnBeginDelay;
    spawner->startSpawnDelay = content.startSpawnDelay;
    spawner->startSpawnDelayBetweenTypes = content.startSpawnDelayBetweenTypes;
    spawner->spawnAllOnStart = content.spawnAllOnStart;
    spawner->reqPlayerRoomChecker = content.reqPlayerRoomChecker;
    spawner->reqCountToRespawn = content.reqCountToRespawn;
    // The points become children of the spawner's object and are not assigned to a field, unlike
    // the boss's single point, so this parenting is their only link to it.
    for (const EnemieSpawnerContent& point : content.enemieSpawners)
        AddSpawnPoint(scene, *object, point);
    // The listener keeps a bare pointer, so the spawner must live as long as the room can raise
    // the event. The settings above are all in place before it can run.
    room.onRoomSpawned.AddListener([spawner] { spawner->StartSpawn(true); });
}

void BuildBossSpawner(Scene& scene, GameObject& parent, Room& room, const BoosRoomSpawnerContent& content) {
    GameObject* object = scene.CreateObject("BoosRoomSpawner", &parent);
    auto* boss = object->AddComponent<BoosRoomSpawner>();
    boss->key = content.key;
    boss->enemieType = content.enemieType;
    boss->startSpawnDelay = content.startSpawnDelay;
    // The point's settings have the same form as those of ordinary spawners, so a boss arrives
    // along the same kind of curve.
    boss->enemieSpawner = AddSpawnPoint(scene, *object, content.enemieSpawner);
    room.onRoomSpawned.AddListener([boss] { boss->Spawn(); });
}

}  // namespace

void EnemiesSceneBuilder::Build(Scene& scene, const ContentPackage& content, const BuiltRooms& rooms) {
    // Made once for the scene and from the game-wide tables, while the loop below works from each
    // room's own content.
    BuildControllers(scene, content.game.enemies);
    BuildDamageNumbers(scene);
    for (const RoomParts& room : rooms)
        BuildRoomSpawners(scene, room);
}

void EnemiesSceneBuilder::BuildRoomSpawners(Scene& scene, const RoomParts& parts) {
    const RoomContent& content = parts.content();
    GameObject& parent = *parts.dynamicObjects;
    Room& room = *parts.room;
    // The two spawners are independent: a room may have both, either or none. The trigger area
    // comes only with the ordinary spawner, so a room with just a boss gets no such boxes.
    if (content.enemieRoomSpawner) {
        AddSpawnArea(scene, parent, content);
        BuildRoomSpawner(scene, parent, room, *content.enemieRoomSpawner);
    }
    if (content.boosRoomSpawner)
        BuildBossSpawner(scene, parent, room, *content.boosRoomSpawner);
}

void EnemiesSceneBuilder::BuildControllers(Scene& scene, const EnemiesContent& enemies) {
    // Enemies crowd round the character to strike; their bodies must never pin it in place.
    const int32_t player = LayerMask::NameToLayer("Player");
    // Set per pair of layers, so it also covers enemies created later. The "EnemySpawn" layer
    // needs its own call because ignoring "Enemy" does not include it.
    Physics::IgnoreLayerCollision(player, LayerMask::NameToLayer("Enemy"));
    Physics::IgnoreLayerCollision(player, LayerMask::NameToLayer("EnemySpawn"));
    GameObject* object = scene.CreateObject("EnemiesController");
    object->AddComponent<EnemiesWalkController>()->checkNormalsCount = enemies.checkNormalsCount;
    object->AddComponent<EnemiesSpawnController>()->maskOnSpawn = enemies.maskOnSpawn;
    GameObject* particles = scene.CreateObject("EnemiesDeathParticles");
    particles->AddComponent<EnemiesDeathParticles>()->turretDeathParticle =
        AddDeathBurst(scene, *particles, "TurretDeath", kTurretDeathColour);
    auto* controller = object->AddComponent<EnemiesController>();
    // Each kind gets its own burst, tinted with the kind's look at full alpha. The burst is made
    // before the template because the template is given a pointer to it. The bursts hang under the
    // shared particles object and not under an enemy.
    for (const EnemyKindContent& kind : enemies.kinds) {
        const std::string name = EnemieData::EnemieTypeName(kind.enemieData.enemieType);
        ParticleBurst* burst = AddDeathBurst(scene, *particles, name, glm::vec4(kind.look.colour, 1.0f));
        controller->enemies.push_back({kind.enemieData.enemieType, EnemyBuilder::Template(kind, burst)});
    }
    scene.CreateObject("EnemiesPool")->AddComponent<EnemiesPool>();
}

void EnemiesSceneBuilder::BuildDamageNumbers(Scene& scene) {
    auto* controller = scene.CreateObject("DamageDropController")->AddComponent<DamageDropController>();
    // The function builds a whole number object each time it is run, so changes to the font or
    // outline belong here. The label must be assigned to textMesh before the object is returned.
    controller->damageDropObj = Prefab([](Scene& s, GameObject* parent) {
        GameObject* number = s.CreateObject("DamageDrop", parent);
        auto* label = number->AddComponent<TextLabel>();
        label->fontSize = 34.0f;
        label->outlineWidth = 2.0f;
        number->AddComponent<DamageDrop>()->textMesh = label;
        // Handed over inactive, so a new number stays hidden until it is activated.
        number->SetActive(false);
        return number;
    });
}

#include "scene/WorldSceneBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <memory>

#include "platform/BoxCollider.h"
#include "platform/GameObject.h"
#include "platform/LayerMask.h"
#include "platform/NavMeshSurface.h"
#include "platform/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shapes.h"
#include "player/NavigationController.h"
#include "scene/WorldContent.h"

namespace {

using MaterialPtr = std::shared_ptr<Material>;

// Floors are cut into square-ish tiles about this wide, so that a room reads as a tiled toy floor.
constexpr float kTileSize = 2.0f;
constexpr float kWallOutline = 2.6f;
// The darker tiles of the checker, as a fraction of the floor colour.
constexpr float kDarkTileShade = 0.93f;
// Walls take the floor's hue, this many times further from white, so they stand out a shade deeper.
constexpr float kWallDepth = 2.2f;

// Floor colours of rooms that give none, taken in turn by room number.
constexpr std::array<glm::vec3, 6> kRoomPastels = {{
    {1.0f, 0.91f, 0.8f},   // peach
    {0.8f, 0.95f, 0.85f},  // mint
    {0.8f, 0.89f, 1.0f},   // sky
    {0.92f, 0.85f, 1.0f},  // lilac
    {1.0f, 0.96f, 0.76f},  // lemon
    {1.0f, 0.86f, 0.9f},   // blossom
}};

glm::vec3 FloorColourOf(const RoomContent& room, int roomNumber) {
    return room.floorColour.value_or(kRoomPastels[static_cast<size_t>(roomNumber - 1) % kRoomPastels.size()]);
}

glm::vec3 WallColourFor(glm::vec3 floor) {
    return glm::clamp(glm::vec3(1.0f) - (glm::vec3(1.0f) - floor) * kWallDepth, 0.0f, 1.0f);
}

// The materials of one room, shared by all its pieces so that each kind is drawn in one batch.
struct RoomPaint {
    explicit RoomPaint(glm::vec3 floor)
        : lightTile(std::make_shared<Material>(glm::vec4(floor, 1.0f))),
          darkTile(std::make_shared<Material>(glm::vec4(floor * kDarkTileShade, 1.0f))),
          wall(std::make_shared<Material>(glm::vec4(WallColourFor(floor), 1.0f), kWallOutline)) {}

    MaterialPtr lightTile;
    MaterialPtr darkTile;
    MaterialPtr wall;
};

GameObject* Place(Scene& scene, GameObject& parent, const std::string& name, glm::vec3 position) {
    GameObject* object = scene.CreateObject(name, &parent);
    object->transform.SetLocalPosition(position);
    return object;
}

void AddBoxModel(Scene& scene, GameObject& parent, const std::string& name, const MaterialPtr& material,
                 glm::vec3 position, glm::vec3 size) {
    GameObject* model = Place(scene, parent, name, position);
    model->transform.SetLocalScale(size);
    model->AddComponent<MeshRenderer>(Shapes::Box(), material);
}

int TileCount(float length) {
    return std::max(1, static_cast<int>(std::lround(length / kTileSize)));
}

// The floor as a checker of tiles, each a separate piece of the room's drop-in.
void BuildFloorTiles(Scene& scene, GameObject& group, const BoxContent& floor, const RoomPaint& paint) {
    GameObject* tiles = Place(scene, group, "Floor", floor.position);
    const int columns = TileCount(floor.size.x);
    const int rows = TileCount(floor.size.z);
    const glm::vec3 tile(floor.size.x / columns, floor.size.y, floor.size.z / rows);
    const glm::vec3 corner = -floor.size * 0.5f + tile * 0.5f;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const MaterialPtr& material = (column + row) % 2 ? paint.darkTile : paint.lightTile;
            const glm::vec3 at = corner + glm::vec3(column * tile.x, 0.0f, row * tile.z);
            AddBoxModel(scene, *tiles, "Tile", material, {at.x, 0.0f, at.z}, tile);
        }
    }
}

GameObject* SolidBox(Scene& scene, GameObject& group, const std::string& name, const BoxContent& box,
                     const char* layer) {
    GameObject* solid = Place(scene, group, name, box.position);
    solid->layer = LayerMask::NameToLayer(layer);
    solid->AddComponent<BoxCollider>()->size = box.size;
    return solid;
}

// The collider sits on an unscaled object and the drawn box is its child, so that moving the drawn box
// (the room's drop-in) leaves the wall where it stands.
void BuildWall(Scene& scene, GameObject& group, const BoxContent& wall, const RoomPaint& paint) {
    GameObject* solid = SolidBox(scene, group, "Wall", wall, "Obstacle");
    AddBoxModel(scene, *solid, "Model", paint.wall, glm::vec3(0.0f), wall.size);
}

GameObject* Group(Scene& scene, GameObject& parent, const char* name) {
    return scene.CreateObject(name, &parent);
}

void AddNavigationSurface(GameObject& world) {
    auto* surface = world.AddComponent<NavMeshSurface>();
    surface->layerMask = static_cast<uint32_t>(LayerMask::GetMask({"Ground", "Obstacle"}));
    world.AddComponent<NavigationController>()->navMeshSurface = surface;
    world.AddComponent<WorldSceneBuilder::SurfaceRebuildAtStart>();
}

}  // namespace

void WorldSceneBuilder::Build(Scene& scene, const std::vector<WorldContent>& worlds) {
    GameObject* controller = scene.CreateObject(kWorldsObject);
    for (size_t index = 0; index < worlds.size(); ++index)
        BuildWorld(scene, *controller, worlds[index])->SetActive(index == 0);
}

std::string WorldSceneBuilder::RoomName(const std::string& worldName, int roomNumber) {
    return worldName + "_Room_" + std::to_string(roomNumber);
}

GameObject* WorldSceneBuilder::BuildWorld(Scene& scene, GameObject& worlds, const WorldContent& world) {
    GameObject* root = scene.CreateObject(world.worldName, &worlds);
    AddNavigationSurface(*root);
    GameObject* rooms = Group(scene, *root, kRoomsObject);
    for (size_t index = 0; index < world.rooms.size(); ++index)
        BuildRoom(scene, *rooms, world.worldName, static_cast<int>(index) + 1, world.rooms[index]);
    return root;
}

void WorldSceneBuilder::BuildRoom(Scene& scene, GameObject& rooms, const std::string& worldName,
                                  int roomNumber, const RoomContent& room) {
    GameObject* object = scene.CreateObject(RoomName(worldName, roomNumber), &rooms);
    const RoomPaint paint(FloorColourOf(room, roomNumber));
    GameObject* pieces = Group(scene, *object, kStaticObjects);
    Group(scene, *object, kDynamicObjects);
    GameObject* floorColliders = Group(scene, *object, kFloorColliders);
    Group(scene, *object, kBorderColliders);
    for (const BoxContent& floor : room.floors) {
        BuildFloorTiles(scene, *pieces, floor, paint);
        SolidBox(scene, *floorColliders, "Floor", floor, "Ground");
    }
    for (const BoxContent& wall : room.walls)
        BuildWall(scene, *pieces, wall, paint);
}

void WorldSceneBuilder::SurfaceRebuildAtStart::Start() {
    if (auto* navigation = GetComponent<NavigationController>())
        navigation->UpdateSurface();
}

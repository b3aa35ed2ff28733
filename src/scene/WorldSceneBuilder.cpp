#include "scene/WorldSceneBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <limits>
#include <memory>

#include "core/LevelController.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/LayerMask.h"
#include "platform/objects/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shapes.h"
#include "player/NavigationController.h"
#include "player/PlayerStartPlacer.h"
#include "scene/LevelSceneBuilder.h"
#include "scene/RoomFurnitureBuilder.h"
#include "scene/RoomSceneBuilder.h"
#include "scene/WorldContent.h"

namespace {

using MaterialPtr = std::shared_ptr<Material>;

// Floors are cut into square-ish tiles about this wide, so that a room reads as a tiled toy floor. The
// tiles leave narrow grooves between them, where a slightly lower, darker slab shows through.
constexpr float kTileSize = 2.0f;
// A large floor takes larger tiles, so that its drop-in (one piece at a time) stays short.
constexpr int kMostTilesPerFloor = 160;
constexpr float kGroove = 0.08f;
constexpr float kGrooveDepth = 0.04f;
// Walls carry a lighter cap this thick, overhanging them a little on every side.
constexpr float kCapHeight = 0.14f;
constexpr float kCapOverhang = 0.05f;
// Shades as fractions of the floor colour: the checker's darker tiles and the grooves.
constexpr float kDarkTileShade = 0.94f;
constexpr float kGrooveShade = 0.8f;
// Walls take the floor's hue, this many times further from white, so they stand out a shade deeper;
// their caps lie this far back towards white.
constexpr float kWallDepth = 2.2f;
constexpr float kCapLightening = 0.5f;
// The lawn the rooms stand on reaches this far beyond the floors, just below the lowest one.
constexpr float kGroundMargin = 40.0f;
constexpr float kGroundDrop = 0.05f;
constexpr float kPlaneSize = 10.0f;  // Shapes::Plane's edge
const glm::vec3 kGroundColour(0.72f, 0.89f, 0.62f);
// Doors are painted wood whatever the room's colour, so that they read as doors.
const glm::vec3 kDoorColour(0.8f, 0.55f, 0.34f);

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

MaterialPtr Paint(glm::vec3 colour, float outline = 0.0f) {
    return std::make_shared<Material>(glm::vec4(colour, 1.0f), outline);
}

// The materials of one room, shared by all its pieces so that each kind is drawn in one batch.
struct RoomPaint {
    explicit RoomPaint(glm::vec3 floor)
        : lightTile(Paint(floor)),
          darkTile(Paint(floor * kDarkTileShade)),
          groove(Paint(floor * kGrooveShade)),
          wall(Paint(WallColourFor(floor), WorldSceneBuilder::kPieceOutline)),
          wallCap(Paint(glm::mix(WallColourFor(floor), glm::vec3(1.0f), kCapLightening),
                        WorldSceneBuilder::kPieceOutline)) {}

    MaterialPtr lightTile;
    MaterialPtr darkTile;
    MaterialPtr groove;
    MaterialPtr wall;
    MaterialPtr wallCap;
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

// About kTileSize wide, or wider where the floor would otherwise take more than kMostTilesPerFloor.
float TileSizeFor(const BoxContent& floor) {
    const float tiles = floor.size.x * floor.size.z / (kTileSize * kTileSize);
    return tiles > kMostTilesPerFloor ? kTileSize * std::sqrt(tiles / kMostTilesPerFloor) : kTileSize;
}

int TileCount(float length, float tileSize) {
    return std::max(1, static_cast<int>(std::lround(length / tileSize)));
}

// The floor as a slab under a checker of tiles, each a separate piece of the room's drop-in.
void BuildFloorTiles(Scene& scene, GameObject& group, const BoxContent& floor, const RoomPaint& paint) {
    GameObject* tiles = Place(scene, group, "Floor", floor.position);
    // The slab stays a little inside the floor's box, so that no face of it lies in the plane of a wall's.
    const glm::vec3 slab = floor.size - glm::vec3(kGroove * 0.5f, kGrooveDepth, kGroove * 0.5f);
    AddBoxModel(scene, *tiles, "Slab", paint.groove, {0.0f, -kGrooveDepth * 0.5f, 0.0f}, slab);
    const float tileSize = TileSizeFor(floor);
    const int columns = TileCount(floor.size.x, tileSize);
    const int rows = TileCount(floor.size.z, tileSize);
    const glm::vec3 cell(floor.size.x / columns, floor.size.y, floor.size.z / rows);
    const glm::vec3 tile(std::max(cell.x - kGroove, cell.x * 0.5f), cell.y,
                         std::max(cell.z - kGroove, cell.z * 0.5f));
    const glm::vec3 corner = -floor.size * 0.5f + cell * 0.5f;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const MaterialPtr& material = (column + row) % 2 ? paint.darkTile : paint.lightTile;
            const glm::vec3 at = corner + glm::vec3(column * cell.x, 0.0f, row * cell.z);
            AddBoxModel(scene, *tiles, "Tile", material, {at.x, 0.0f, at.z}, tile);
        }
    }
}

GameObject* SolidBox(Scene& scene, GameObject& group, const std::string& name, const BoxContent& box,
                     const char* layer) {
    GameObject* solid = Place(scene, group, name, box.position);
    solid->SetLayer(LayerMask::NameToLayer(layer));
    solid->AddComponent<BoxCollider>()->SetSize(box.size);
    return solid;
}

// The collider sits on an unscaled object and the drawn box is its child, so that moving the drawn box
// (the room's drop-in) leaves the wall where it stands.
void BuildWall(Scene& scene, GameObject& group, const BoxContent& wall, const RoomPaint& paint) {
    GameObject* solid = SolidBox(scene, group, "Wall", wall, "Obstacle");
    AddBoxModel(scene, *solid, "Model", paint.wall, glm::vec3(0.0f), wall.size);
    const glm::vec3 cap(wall.size.x + 2.0f * kCapOverhang, kCapHeight, wall.size.z + 2.0f * kCapOverhang);
    AddBoxModel(scene, *solid, "Cap", paint.wallCap, {0.0f, (wall.size.y - kCapHeight) * 0.5f + 0.01f, 0.0f},
                cap);
}

// The lawn under the world: a plane round every floor, a little below the lowest.
void BuildGround(Scene& scene, GameObject& world, const WorldContent& content) {
    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high(std::numeric_limits<float>::lowest());
    for (const RoomContent& room : content.rooms) {
        for (const BoxContent& floor : room.floors) {
            low = glm::min(low, floor.position - floor.size * 0.5f);
            high = glm::max(high, floor.position + floor.size * 0.5f);
        }
    }
    if (low.x > high.x)
        return;  // no floor to stand round
    const glm::vec3 centre((low.x + high.x) * 0.5f, low.y - kGroundDrop, (low.z + high.z) * 0.5f);
    GameObject* ground = Place(scene, world, "Ground", centre);
    const glm::vec2 span = glm::vec2(high.x - low.x, high.z - low.z) + 2.0f * kGroundMargin;
    ground->transform.SetLocalScale({span.x / kPlaneSize, 1.0f, span.y / kPlaneSize});
    ground->AddComponent<MeshRenderer>(Shapes::Plane(), Paint(kGroundColour));
}

GameObject* Group(Scene& scene, GameObject& parent, const char* name) {
    return scene.CreateObject(name, &parent);
}

void AddNavigationSurface(GameObject& world) {
    auto* surface = world.AddComponent<NavMeshSurface>();
    surface->layerMask = LayerMask::GetMask({"Ground", "Obstacle"});
    world.AddComponent<NavigationController>()->navMeshSurface = surface;
}

void AddPlayerStart(Scene& scene, GameObject& world, const WorldContent& content) {
    scene.CreateObject(PlayerStartPlacer::kStartObject, &world)->transform.SetPosition(content.playerStart);
}

}  // namespace

BuiltRooms WorldSceneBuilder::Build(Scene& scene, const std::vector<WorldContent>& worlds) {
    GameObject* controller = scene.CreateObject(kWorldsObject);
    // Only the world to be played is built in full; the others stand as empty world objects, which the
    // world set-up counts and then destroys.
    const auto played =
        static_cast<size_t>(LevelController::SavedWorldNum(static_cast<int32_t>(worlds.size())));
    BuiltRooms rooms;
    for (size_t index = 0; index < worlds.size(); ++index) {
        if (index + 1 == played)
            rooms = BuildWorld(scene, *controller, worlds[index]);
        else
            scene.CreateObject(worlds[index].worldName, controller)->SetActive(false);
    }
    LevelSceneBuilder::AttachWorlds(*controller);
    return rooms;
}

std::string WorldSceneBuilder::RoomName(const std::string& worldName, int roomNumber) {
    return worldName + "_Room_" + std::to_string(roomNumber);
}

BuiltRooms WorldSceneBuilder::BuildWorld(Scene& scene, GameObject& worlds, const WorldContent& world) {
    GameObject* root = scene.CreateObject(world.worldName, &worlds);
    AddNavigationSurface(*root);
    AddPlayerStart(scene, *root, world);
    GameObject* roomsObject = Group(scene, *root, kRoomsObject);
    BuiltRooms rooms;
    rooms.reserve(world.rooms.size());
    for (size_t index = 0; index < world.rooms.size(); ++index)
        rooms.push_back(BuildRoom(scene, *roomsObject, world, static_cast<int>(index) + 1));
    RoomSceneBuilder::Build(scene, *roomsObject, world, rooms);
    // The finish belongs to the last room: it shows, and can be reached, once that room is open.
    if (world.finish && !rooms.empty())
        LevelSceneBuilder::AddWorldFinish(*rooms.back().dynamicObjects, world.finish->position,
                                          world.finish->finishActionID);
    BuildGround(scene, *root, world);
    return rooms;
}

RoomParts WorldSceneBuilder::BuildRoom(Scene& scene, GameObject& rooms, const WorldContent& world,
                                       int roomNumber) {
    RoomParts parts;
    parts.world = &world;
    parts.roomNumber = roomNumber;
    parts.root = scene.CreateObject(RoomName(world.worldName, roomNumber), &rooms);
    parts.staticObjects = Group(scene, *parts.root, kStaticObjects);
    parts.dynamicObjects = Group(scene, *parts.root, kDynamicObjects);
    parts.floorColliders = Group(scene, *parts.root, kFloorColliders);
    parts.borderColliders = Group(scene, *parts.root, kBorderColliders);
    const RoomContent& room = parts.content();
    const glm::vec3 floorColour = FloorColourOf(room, roomNumber);
    const RoomPaint paint(floorColour);
    for (const BoxContent& floor : room.floors) {
        BuildFloorTiles(scene, *parts.staticObjects, floor, paint);
        SolidBox(scene, *parts.floorColliders, "Floor", floor, "Ground");
    }
    for (const BoxContent& wall : room.walls)
        BuildWall(scene, *parts.staticObjects, wall, paint);
    parts.props =
        RoomFurnitureBuilder::BuildProps(scene, *parts.staticObjects, room.props, WallColourFor(floorColour));
    RoomFurnitureBuilder::BuildDoors(scene, *parts.staticObjects, *parts.dynamicObjects, room.doors,
                                     kDoorColour);
    return parts;
}

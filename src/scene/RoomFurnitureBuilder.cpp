/*
 * Turns a room's prop and door content into objects under the room's groups. Props become an
 * object with a drawn child, sharing materials by colour, and the returned records list them in
 * content order. Each door becomes a hinge with its drawn leaf plus two trigger areas, whose enter
 * and exit events call the hinge's RoomDoor. Positions in content are local to the group that
 * receives them.
 */
#include "scene/RoomFurnitureBuilder.h"

#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/math/MathUtil.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/LayerMask.h"
#include "platform/objects/Scene.h"
#include "platform/objects/WeakRef.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "scene/ShapeMeshes.h"
#include "scene/WorldContent.h"
#include "scene/WorldSceneBuilder.h"
#include "world/ActionArea.h"
#include "world/RoomDoor.h"

namespace {

using MaterialPtr = std::shared_ptr<Material>;

// Pieces lower than this lie flat on the floor (rugs, mats) and draw no outline: the outline of a
// piece this thin meets the floor and shows as broken edges and dark flecks along it.
constexpr float kFlatPieceHeight = 0.15f;

// Props of one colour share one material, so that each colour of a room is drawn in one batch.
class PropPaints {
  public:
    // The key holds the exact colour components and the flat flag, so a rug and a crate of one
    // colour get two materials, as only the crate is outlined. The map entry starts as a null
    // pointer and is filled through the reference on first use; later calls return the same
    // material.
    const MaterialPtr& For(glm::vec3 colour, bool flat) {
        MaterialPtr& material = byColour_[std::make_tuple(colour.r, colour.g, colour.b, flat)];
        if (!material) {
            const float outline = flat ? 0.0f : WorldSceneBuilder::kPieceOutline;
            material = std::make_shared<Material>(glm::vec4(colour, 1.0f), outline);
        }
        return material;
    }

  private:
    std::map<std::tuple<float, float, float, bool>, MaterialPtr> byColour_;
};

glm::quat TurnedAboutY(float degrees) {
    return MathUtil::Euler({0.0f, degrees, 0.0f});
}

GameObject* PlaceTurned(Scene& scene, GameObject& parent, const char* name, glm::vec3 position,
                        float rotationY) {
    GameObject* object = scene.CreateObject(name, &parent);
    object->transform.SetLocalPosition(position);
    object->transform.SetLocalRotation(TurnedAboutY(rotationY));
    return object;
}

// Both position and size are local to `parent`. The size goes through ScaleFor because the
// built-in meshes differ in height, so setting it directly as the scale would draw some shapes too
// tall.
GameObject* AddModel(Scene& scene, GameObject& parent, ShapeKind shape, glm::vec3 position, glm::vec3 size,
                     const MaterialPtr& material) {
    GameObject* model = scene.CreateObject("Model", &parent);
    model->transform.SetLocalPosition(position);
    model->transform.SetLocalScale(ShapeMeshes::ScaleFor(shape, size));
    model->AddComponent<MeshRenderer>(ShapeMeshes::MeshOf(shape), material);
    return model;
}

// The collider sits on the unscaled object, so that the drop-in, which moves the drawn model, leaves it
// where it stands.
PropParts BuildProp(Scene& scene, GameObject& group, const PropContent& prop, const MaterialPtr& material) {
    // The content position is the middle of the prop, not its foot: model and collider both take
    // the full size about this object's origin. A prop 1 high that stands on the floor therefore
    // has y = 0.5.
    GameObject* object = PlaceTurned(scene, group, "Prop", prop.position, prop.rotationY);
    if (prop.solid) {
        object->SetLayer(LayerMask::NameToLayer("Obstacle"));
        object->AddComponent<BoxCollider>()->SetSize(prop.size);
    }
    // The record keeps object and model apart, so that later builders can work on the drawn shape
    // without touching the collider.
    return {object, AddModel(scene, *object, prop.shape, glm::vec3(0.0f), prop.size, material)};
}

// One side's area: a trigger box as wide as the leaf, reaching kDoorAreaDepth away from it.
void BuildDoorArea(Scene& scene, GameObject& dynamicObjects, const std::string& name, glm::vec3 centre,
                   const DoorContent& door, WeakRef<RoomDoor> leaf) {
    // `centre` lies on the floor and the trigger is raised by half its height, so the box spans 0
    // to 2 above it. The area is turned like the door, which keeps its x along the leaf and its z
    // across the doorway.
    GameObject* object = scene.CreateObject(name, &dynamicObjects);
    object->transform.SetLocalPosition(centre);
    object->transform.SetLocalRotation(TurnedAboutY(door.rotationY));
    GameObject* trigger = scene.CreateObject("Trigger", object);
    trigger->tag = ActionArea::kTag;
    trigger->SetLayer(LayerMask::NameToLayer("Trigger"));
    trigger->transform.SetLocalPosition({0.0f, RoomFurnitureBuilder::kDoorAreaHeight * 0.5f, 0.0f});
    auto* box = trigger->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({door.size.x, RoomFurnitureBuilder::kDoorAreaHeight, RoomFurnitureBuilder::kDoorAreaDepth});
    auto* area = object->AddComponent<ActionArea>();
    area->useFiller = false;
    area->hideOnComplete = false;
    // The collider sits on a child while the ActionArea sits on the parent, so the area has to be
    // told which object is its trigger.
    area->colliderObj = trigger;
    // The area stands in another group than the door, so each listener checks its weak reference
    // before using the leaf.
    area->onEnter.AddListener([leaf] {
        if (leaf)
            leaf->OpenDoor();
    });
    area->onExit.AddListener([leaf] {
        if (leaf)
            leaf->CloseDoor();
    });
}

void BuildDoor(Scene& scene, GameObject& staticObjects, GameObject& dynamicObjects, size_t index,
               const DoorContent& door, const MaterialPtr& material) {
    // The content position is the foot of the hinge edge, about which the door turns. The leaf is
    // shifted by half its width and height: one 2 wide and 3 high has its centre at (1, 1.5, 0)
    // from the hinge.
    GameObject* hinge = PlaceTurned(scene, staticObjects, "Door", door.position, door.rotationY);
    auto* leaf = hinge->AddComponent<RoomDoor>();
    leaf->openRotAngles = door.openRotAngles;
    leaf->rotSpeed = door.rotSpeed;
    const glm::vec3 leafCentre(door.size.x * 0.5f, door.size.y * 0.5f, 0.0f);
    AddModel(scene, *hinge, ShapeKind::Box, leafCentre, door.size, material);

    // The areas are not children of the hinge, so they stay put while the leaf swings, and the
    // door's turn has to be applied to their offsets by hand. The result is used as a local
    // position in dynamicObjects though door.position is local to staticObjects, so both groups
    // must share one frame.
    const glm::quat turn = TurnedAboutY(door.rotationY);
    const glm::vec3 middle = door.position + turn * glm::vec3(door.size.x * 0.5f, 0.0f, 0.0f);
    // Half the area's depth plus half the leaf's thickness, so that each area begins at the leaf's
    // face. With a leaf 0.2 thick this is (2.5 + 0.2) / 2 = 1.35, and the area covers 0.1 to 2.6
    // from the middle of the leaf.
    const float reach = (RoomFurnitureBuilder::kDoorAreaDepth + door.size.z) * 0.5f;
    const std::string prefix = "DoorArea_" + std::to_string(index) + "_";
    BuildDoorArea(scene, dynamicObjects, prefix + "front", middle + turn * glm::vec3(0.0f, 0.0f, reach), door,
                  leaf);
    BuildDoorArea(scene, dynamicObjects, prefix + "back", middle - turn * glm::vec3(0.0f, 0.0f, reach), door,
                  leaf);
}

}  // namespace

std::vector<PropParts> RoomFurnitureBuilder::BuildProps(Scene& scene, GameObject& staticObjects,
                                                        const std::vector<PropContent>& props,
                                                        glm::vec3 defaultColour) {
    // The materials are shared within one call only; the next call starts with an empty map. A
    // prop without a colour takes the default and shares its material with props that name that
    // same colour.
    PropPaints paints;
    std::vector<PropParts> built;
    for (const PropContent& prop : props)
        built.push_back(
            BuildProp(scene, staticObjects, prop,
                      paints.For(prop.colour.value_or(defaultColour), prop.size.y < kFlatPieceHeight)));
    return built;
}

void RoomFurnitureBuilder::BuildDoors(Scene& scene, GameObject& staticObjects, GameObject& dynamicObjects,
                                      const std::vector<DoorContent>& doors, glm::vec3 colour) {
    // One material serves all the doors of the call. The index passed on gives each door's two
    // areas their distinct names.
    const auto material =
        std::make_shared<Material>(glm::vec4(colour, 1.0f), WorldSceneBuilder::kPieceOutline);
    for (size_t index = 0; index < doors.size(); ++index)
        BuildDoor(scene, staticObjects, dynamicObjects, index, doors[index], material);
}

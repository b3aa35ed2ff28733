/*
 * Builds one object per hat of the shop list from simple shapes, all under a "Hats" holder on the
 * player's torso. The holder is placed near the top of the head and scaled by the head's size, so
 * the piece functions work in head diameters with the origin at the crown and fit any head size.
 * Each hat carries its list index as hatID, and a PlayerHatsController on the holder gets the
 * holder's transform to reach them.
 */
#include "scene/HatBuilder.h"

#include <cmath>
#include <glm/trigonometric.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "platform/math/MathUtil.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shapes.h"
#include "upgrades/PlayerHat.h"
#include "upgrades/PlayerHatsController.h"

namespace {

// The head's centre above the torso joint, as CharacterRig places it.
constexpr float kHeadHeight = 0.9f;
constexpr float kOutline = 2.0f;
const glm::vec3 kTrim(0.98f, 0.96f, 0.9f);
const glm::vec3 kGold(1.0f, 0.82f, 0.25f);

using MaterialPtr = std::shared_ptr<Material>;

// Makes a new material on each call; pieces share one only when the same pointer is passed to
// them.
MaterialPtr Paint(glm::vec3 colour) {
    return std::make_shared<Material>(glm::vec4(colour, 1.0f), kOutline);
}

// A shape of the hat, in units of the head's diameter, from the crown of the head.
void AddPiece(GameObject& hat, std::shared_ptr<const Mesh> mesh, glm::vec3 position, glm::vec3 size,
              const MaterialPtr& paint, glm::vec3 euler = glm::vec3(0.0f)) {
    GameObject* piece = hat.scene().CreateObject("Piece", &hat);
    piece->transform.SetLocalPosition(position);
    piece->transform.SetLocalRotation(MathUtil::Euler(euler));
    piece->transform.SetLocalScale(size);
    piece->AddComponent<MeshRenderer>(std::move(mesh), paint);
}

void BuildCap(GameObject& hat, const MaterialPtr& paint) {
    AddPiece(hat, Shapes::Sphere(), {0.0f, -0.05f, 0.0f}, {1.06f, 0.6f, 1.06f}, paint);
    // The peak reaches from z 0.25 to 0.85 and the dome ends at 0.53, so the two overlap and no
    // gap shows. Positive z is the front of the head.
    AddPiece(hat, Shapes::Box(), {0.0f, -0.12f, 0.55f}, {0.8f, 0.06f, 0.6f}, paint);
}

void BuildTopHat(GameObject& hat, const MaterialPtr& paint) {
    AddPiece(hat, Shapes::Cylinder(), {0.0f, -0.06f, 0.0f}, {1.35f, 0.06f, 1.35f}, paint);
    AddPiece(hat, Shapes::Cylinder(), {0.0f, 0.38f, 0.0f}, {0.8f, 0.85f, 0.8f}, paint);
    // The ribbon is 0.02 wider than the tube, just enough to stand out from its surface instead of
    // being hidden inside it.
    AddPiece(hat, Shapes::Cylinder(), {0.0f, 0.06f, 0.0f}, {0.82f, 0.16f, 0.82f}, Paint(kTrim));
}

void BuildCrown(GameObject& hat, const MaterialPtr& paint) {
    AddPiece(hat, Shapes::Cylinder(), {0.0f, 0.05f, 0.0f}, {0.85f, 0.3f, 0.85f}, paint);
    constexpr int kPoints = 5;
    for (int i = 0; i < kPoints; ++i) {
        // Spreads the spikes evenly at 0, 72, 144, 216 and 288 degrees. The first has sine 0 and
        // cosine 1, which puts it at the front, above the jewel.
        const float angle = glm::radians(360.0f * static_cast<float>(i) / kPoints);
        AddPiece(hat, Shapes::Cone(), {0.36f * std::sin(angle), 0.3f, 0.36f * std::cos(angle)},
                 {0.2f, 0.3f, 0.2f}, paint);
    }
    // The band's radius is 0.425, so a jewel centred at z 0.43 is sunk about halfway into it.
    AddPiece(hat, Shapes::Sphere(), {0.0f, 0.05f, 0.43f}, glm::vec3(0.14f), Paint({0.9f, 0.2f, 0.3f}));
}

void BuildPartyHat(GameObject& hat, const MaterialPtr& paint) {
    AddPiece(hat, Shapes::Cone(), {0.0f, 0.4f, 0.0f}, {0.7f, 1.0f, 0.7f}, paint);
    // The cone is centred at 0.4 and 1.0 high, so its tip is at 0.9, inside the bobble.
    AddPiece(hat, Shapes::Sphere(), {0.0f, 0.92f, 0.0f}, glm::vec3(0.24f), Paint(kGold));
}

void BuildBeanie(GameObject& hat, const MaterialPtr& paint) {
    AddPiece(hat, Shapes::Sphere(), {0.0f, 0.0f, 0.0f}, {1.04f, 0.75f, 1.04f}, paint);
    AddPiece(hat, Shapes::Cylinder(), {0.0f, -0.12f, 0.0f}, {1.08f, 0.2f, 1.08f}, Paint(kTrim));
    AddPiece(hat, Shapes::Sphere(), {0.0f, 0.42f, 0.0f}, glm::vec3(0.3f), Paint(kTrim));
}

void BuildHorns(GameObject& hat, const MaterialPtr& paint) {
    AddPiece(hat, Shapes::Sphere(), {0.0f, -0.04f, 0.0f}, {1.08f, 0.7f, 1.08f}, paint);
    // Mirrors one horn to both sides. For side 1 the cone stands at x 0.58 and turns by -55
    // degrees about z, which tips its point outward; side -1 flips both signs.
    for (float side : {-1.0f, 1.0f})
        AddPiece(hat, Shapes::Cone(), {side * 0.58f, 0.22f, 0.0f}, {0.24f, 0.6f, 0.24f}, Paint(kTrim),
                 {0.0f, 0.0f, -side * 55.0f});
}

}  // namespace

PlayerHatsController* HatBuilder::Build(Scene& scene, GameObject& torso, float headSize,
                                        const std::vector<HatContent>& hats) {
    GameObject* holder = scene.CreateObject("Hats", &torso);
    // The hats sit a little into the head, so that no gap shows between head and brim.
    holder->transform.SetLocalPosition({0.0f, kHeadHeight + headSize * 0.4f, 0.0f});
    // Makes one unit inside a hat equal to one head diameter. With a headSize of 0.5 the holder
    // sits at 0.9 + 0.2 = 1.1, and the head's top at 1.15 is 0.1 units up in the hat's own
    // measure.
    holder->transform.SetLocalScale(glm::vec3(headSize));
    // The index serves as the hat's id, so changing the order of the list changes which hat an id
    // means.
    for (size_t id = 0; id < hats.size(); ++id)
        BuildHat(scene, *holder, hats[id], static_cast<int>(id));
    auto* controller = holder->AddComponent<PlayerHatsController>();
    controller->hatsTransform = &holder->transform;
    return controller;
}

void HatBuilder::BuildHat(Scene& scene, GameObject& holder, const HatContent& hat, int id) {
    GameObject* object = scene.CreateObject("Hat", &holder);
    object->AddComponent<PlayerHat>()->hatID = id;
    const MaterialPtr paint = Paint(hat.colour);
    // There is no default case: a new HatStyle needs its own case here, or its hat would be an
    // object without any pieces.
    switch (hat.style) {
        case HatStyle::Cap:
            BuildCap(*object, paint);
            break;
        case HatStyle::TopHat:
            BuildTopHat(*object, paint);
            break;
        case HatStyle::Crown:
            BuildCrown(*object, paint);
            break;
        case HatStyle::PartyHat:
            BuildPartyHat(*object, paint);
            break;
        case HatStyle::Beanie:
            BuildBeanie(*object, paint);
            break;
        case HatStyle::Horns:
            BuildHorns(*object, paint);
            break;
    }
}

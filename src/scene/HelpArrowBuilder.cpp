/*
 * Builds a three-level arrow: a group with the HelpArrows component, a marker with the HelpArrow
 * at the target point, and a model with the cone and its motion. The group's list refers to the
 * marker's component.
 */
#include "scene/HelpArrowBuilder.h"

#include <glm/vec4.hpp>
#include <memory>

#include "components/SinMovement.h"
#include "platform/math/MathUtil.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shapes.h"
#include "player/HelpArrow.h"
#include "player/HelpArrows.h"

namespace {

const glm::vec4 kArrowColour(1.0f, 0.84f, 0.2f, 1.0f);
const glm::vec3 kArrowSize(0.9f, 1.1f, 0.9f);
constexpr float kArrowHeight = 1.9f;
constexpr float kArrowBob = 0.35f;
constexpr float kArrowBobSpeed = 4.0f;

}  // namespace

HelpArrows* HelpArrowBuilder::Build(Scene& scene, GameObject& parent, const char* name,
                                    const glm::vec3& position) {
    GameObject* group = scene.CreateObject(name, &parent);
    auto* arrows = group->AddComponent<HelpArrows>();
    arrows->customData = true;
    GameObject* marker = scene.CreateObject("HelpArrow", group);
    // A world position, unlike the model's local one below, so the parent's own placement does not
    // shift the arrow.
    marker->transform.SetPosition(position);
    arrows->helpArrows.emplace_back(marker->AddComponent<HelpArrow>());
    // Only the marker is hidden; the group stays active.
    marker->SetActive(false);
    GameObject* model = scene.CreateObject("Model", marker);
    // The height goes on the model, so the marker itself stays exactly at the requested point.
    model->transform.SetLocalPosition({0.0f, kArrowHeight, 0.0f});
    model->transform.SetLocalRotation(MathUtil::Euler({180.0f, 0.0f, 0.0f}));  // the tip points down
    model->transform.SetLocalScale(kArrowSize);
    model->AddComponent<MeshRenderer>(Shapes::Cone(), std::make_shared<Material>(kArrowColour, 2.6f));
    auto* bob = model->AddComponent<SinMovement>();
    bob->amplitude = {0.0f, kArrowBob, 0.0f};
    bob->speed = kArrowBobSpeed;
    return arrows;
}

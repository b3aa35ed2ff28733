#include "scene/HealthBarBuilder.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "combat/HealthBar.h"
#include "components/LookAtTransform.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shapes.h"

namespace {

// World units. The fills lie a little in front of the back (towards the camera, the body's -z).
constexpr glm::vec2 kFillSize{1.2f, 0.16f};
constexpr float kBorder = 0.05f;
constexpr float kLayerGap = 0.01f;

const glm::vec4 kBackColor{0.27f, 0.2f, 0.36f, 1.0f};
const glm::vec4 kTrailingColor{1.0f, 0.93f, 0.62f, 1.0f};

std::shared_ptr<Material> FlatMaterial(const glm::vec4& color) {
    auto material = std::make_shared<Material>(color);
    material->SetFloat(Material::kEmission, 1.0f);
    return material;
}

MeshRenderer* BuildQuad(Scene& scene, GameObject& body, const char* name, glm::vec2 size, float depth,
                        const glm::vec4& color) {
    GameObject* quad = scene.CreateObject(name, &body);
    quad->transform.SetLocalPosition({0.0f, 0.0f, depth});
    quad->transform.SetLocalScale({size.x, size.y, 1.0f});
    return quad->AddComponent<MeshRenderer>(Shapes::Quad(), FlatMaterial(color));
}

}  // namespace

HealthBar* HealthBarBuilder::Build(Scene& scene, GameObject& owner, float height,
                                   const glm::vec4& fillColor) {
    GameObject* barObject = scene.CreateObject("HealthBar", &owner);
    barObject->transform.SetLocalPosition({0.0f, height, 0.0f});
    GameObject* body = scene.CreateObject("Body", barObject);
    body->AddComponent<LookAtTransform>()->mainCamera = true;
    BuildQuad(scene, *body, "Back", kFillSize + glm::vec2(2.0f * kBorder), 0.0f, kBackColor);

    auto* bar = barObject->AddComponent<HealthBar>();
    bar->bodyObj = body;
    bar->lastFillMeshRend = BuildQuad(scene, *body, "LastFill", kFillSize, -kLayerGap, kTrailingColor);
    bar->currFillMeshRend = BuildQuad(scene, *body, "CurrFill", kFillSize, -2.0f * kLayerGap, fillColor);
    bar->ResetBar();
    return bar;
}

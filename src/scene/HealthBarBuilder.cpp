/*
 * Nests two objects: an outer one that holds the position and the HealthBar, and a child "Body"
 * that holds the drawn FloatingBar.
 */
#include "scene/HealthBarBuilder.h"

#include "combat/HealthBar.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/render/FloatingBar.h"

HealthBar* HealthBarBuilder::Build(Scene& scene, GameObject& owner, float height,
                                   const glm::vec4& fillColor) {
    GameObject* barObject = scene.CreateObject("HealthBar", &owner);
    barObject->transform.SetLocalPosition({0.0f, height, 0.0f});
    GameObject* body = scene.CreateObject("Body", barObject);
    auto* fills = body->AddComponent<FloatingBar>();
    fills->worldOffset = glm::vec3(0.0f);
    fills->showSecondFill = true;
    fills->fillColor = fillColor;

    auto* bar = barObject->AddComponent<HealthBar>();
    bar->bodyObj = body;
    bar->floatingBar = fills;
    // Called only after the body and the fills are assigned, since the bar works through these
    // pointers.
    bar->ResetBar();
    return bar;
}

/*
 * Sets up the controller for edge indicators and registers a Prefab for each row of the look
 * table. Build creates no badge itself: it stores functions, and a badge with its arrow and icon
 * comes into being when a Prefab runs its function with a scene and a parent. Sizes and colours
 * come from the constants and the table, so the kinds differ only in their row.
 */
#include "scene/IndicatorsBuilder.h"

#include <glm/vec4.hpp>

#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "ui/UIIndicator.h"
#include "ui/UIIndicatorsController.h"

namespace {

using IndicatorType = UIIndicatorsController::IndicatorType;

// Reference units (a 960-unit-high screen).
constexpr float kBadgeSize = 64.0f;
// Fits inside the round badge: the half diagonal of a 40-unit square is about 28.3, under the
// badge's radius of 32.
constexpr float kIconSize = 40.0f;
constexpr float kArrowSize = 34.0f;
// With a half size of 17 the arrow starts 25 units from the centre, 7 units inside the badge's
// edge at 32, so the two read as one shape.
constexpr float kArrowReach = 42.0f;  // from the badge's centre to the arrow's
// The ring stands this far towards the screen's edges: badges and arrows stay on screen and clear of
// the bag bars along the top.
constexpr float kRingSize = 0.72f;
const glm::vec4 kInk{0.27f, 0.2f, 0.36f, 1.0f};

// `name` becomes the object's name and `picture` the icon's sprite; `colour` fills both the badge
// and the arrow.
struct IndicatorLook {
    IndicatorType type;
    const char* name;
    const char* picture;
    glm::vec4 colour;
};

const IndicatorLook kLooks[] = {
    {IndicatorType::Chest, "ChestIndicator", "treasure", {1.0f, 0.8f, 0.3f, 1.0f}},
    {IndicatorType::WeaponUpgrade, "WeaponIndicator", "pistol", {0.98f, 0.5f, 0.42f, 1.0f}},
    {IndicatorType::HatsUpgrade, "HatsIndicator", "tophat", {0.66f, 0.56f, 0.98f, 1.0f}},
};

UIImage* AddPicture(Scene& scene, GameObject& parent, const char* name, const char* sprite, float size,
                    glm::vec2 position, glm::vec4 colour) {
    GameObject* object = scene.CreateObject(name, &parent);
    object->AddComponent<UIRect>()->Anchor(glm::vec2(0.5f), glm::vec2(size), position);
    auto* image = object->AddComponent<UIImage>();
    image->shape = UIImage::Shape::Sprite;
    image->sprite = sprite;
    image->color = colour;
    image->raycastTarget = false;
    return image;
}

GameObject* BuildIndicator(Scene& scene, GameObject* parent, const IndicatorLook& look) {
    GameObject* object = scene.CreateObject(look.name, parent);
    object->AddComponent<UIRect>()->Anchor(glm::vec2(0.5f), glm::vec2(kBadgeSize));
    object->AddComponent<CanvasGroup>()->blocksRaycasts = false;  // presses reach the play area
    // The arrow's outline is a slightly larger ink arrow beneath it.
    AddPicture(scene, *object, "ArrowRim", "arrow", kArrowSize + 10.0f, {0.0f, -kArrowReach}, kInk);
    // The rim is 44 units against 34 here and shares the same centre, so 5 units of ink show on
    // each side.
    AddPicture(scene, *object, "Arrow", "arrow", kArrowSize, {0.0f, -kArrowReach}, look.colour);
    auto* badge = object->AddComponent<UIImage>();
    badge->shape = UIImage::Shape::Circle;
    badge->color = look.colour;
    badge->outlineWidth = 3.5f;
    badge->outlineColor = kInk;
    badge->shadowOffset = {0.0f, 4.0f};
    badge->raycastTarget = false;
    auto* indicator = object->AddComponent<UIIndicator>();
    UIImage* icon = AddPicture(scene, *object, "Icon", look.picture, kIconSize, glm::vec2(0.0f), kInk);
    // Only the icon is handed over to be kept upright; the arrow has to turn with the indicator to
    // point at its target.
    indicator->uprightIcon = icon->gameObject->GetComponent<UIRect>();
    return object;
}

}  // namespace

void IndicatorsBuilder::Build(Scene& scene, GameObject& canvas) {
    GameObject* object = scene.CreateObject("Indicators", &canvas);
    object->AddComponent<UIRect>()->Stretch();
    auto* controller = object->AddComponent<UIIndicatorsController>();
    controller->indicatorDistFromCenter = kRingSize;
    // The canvas object must already carry its Canvas component when this runs.
    controller->canvasRect = canvas.GetComponent<Canvas>();
    for (const IndicatorLook& look : kLooks)
        controller->indicators.push_back({look.type, Prefab([&look](Scene& made, GameObject* parent) {
                                              // Capturing by reference is sound because `look`
                                              // refers to an element of the static table, which
                                              // outlives the controller's use of it. A table local
                                              // to Build would dangle here.
                                              return BuildIndicator(made, parent, look);
                                          })});
}

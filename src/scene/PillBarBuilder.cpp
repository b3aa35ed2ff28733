/*
 * Puts together the parts of a pill-shaped bar on an object the caller owns: the background, an
 * icon at the left and a text in the remaining width. All three take their measures from the same
 * Style, which must be the same one for a bar, or the text no longer starts where the icon ends.
 */
#include "scene/PillBarBuilder.h"

#include <glm/vec4.hpp>

#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"

namespace {

const glm::vec4 kInk(0.27f, 0.2f, 0.36f, 1.0f);
const glm::vec4 kCream(1.0f, 0.98f, 0.93f, 1.0f);

}  // namespace

UIRect* PillBarBuilder::AddPill(GameObject& bar, const Style& style, bool takesPresses) {
    auto* rect = bar.AddComponent<UIRect>();
    rect->sizeDelta = style.size;
    auto* back = bar.AddComponent<UIImage>();
    back->shape = UIImage::Shape::RoundedRectangle;
    // Half the height makes the ends full half circles: a pill 50 high gets a radius of 25.
    back->cornerRadius = style.size.y * 0.5f;
    back->color = kCream;
    back->outlineWidth = 3.5f;
    back->outlineColor = kInk;
    back->shadowOffset = {0.0f, 5.0f};
    back->raycastTarget = takesPresses;
    return rect;
}

UIImage* PillBarBuilder::AddIcon(Scene& scene, GameObject& bar, const Style& style) {
    GameObject* icon = scene.CreateObject("Icon", &bar);
    auto* rect = icon->AddComponent<UIRect>();
    rect->anchorMin = rect->anchorMax = {0.0f, 0.5f};
    rect->pivot = {0.0f, 0.5f};
    // With the default style the icon spans -6 to 52 across, and being 58 high on a pill of 50 it
    // stands out 4 units above and below.
    rect->anchoredPosition = {style.iconLeft, 0.0f};
    rect->sizeDelta = glm::vec2(style.iconSize);
    auto* image = icon->AddComponent<UIImage>();
    image->shape = UIImage::Shape::Sprite;
    image->raycastTarget = false;
    return image;
}

TextLabel* PillBarBuilder::AddText(Scene& scene, GameObject& bar, const Style& style, const char* name) {
    GameObject* text = scene.CreateObject(name, &bar);
    auto* rect = text->AddComponent<UIRect>();
    rect->Stretch();
    // The text area gives up the part the icon covers and moves right by half of it. By default
    // that is 58 - 6 = 52, so on a pill 128 wide the text is 76 wide, shifted by 26, and spans 52
    // to 128.
    const float iconPart = style.iconSize + style.iconLeft;
    rect->sizeDelta = {-iconPart, 0.0f};
    rect->anchoredPosition = {iconPart * 0.5f, 0.0f};
    auto* label = text->AddComponent<TextLabel>();
    label->fontSize = style.fontSize;
    label->color = kInk;
    return label;
}

/*
 * Supplies the common pieces that panels are put together from, with one shared look. Place makes
 * a centred child, AddRounded gives an object its outlined background, and AddLabel and AddButton
 * build on these. The returned pointers let the caller adjust a piece further, such as setting a
 * label's text.
 */
#include "scene/PanelParts.h"

#include "components/ScalePunch.h"
#include "platform/audio/AudioSource.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "ui/ClickableButton.h"

const glm::vec4 PanelParts::kInk{0.27f, 0.2f, 0.36f, 1.0f};
const glm::vec4 PanelParts::kCream{1.0f, 0.98f, 0.93f, 1.0f};
const glm::vec4 PanelParts::kGrey{0.78f, 0.76f, 0.8f, 1.0f};
const glm::vec4 PanelParts::kBuyGreen{0.45f, 0.82f, 0.5f, 1.0f};

namespace {

// How far a button sinks while held: a visible pop under the finger.
constexpr float kPressedScale = 0.88f;
// And how far it swells once the press counts.
constexpr float kPopStrength = 0.15f;

}  // namespace

// The anchor of 0.5 on both axes ties the child to the middle of its parent, so position is an
// offset from there and (0, 0) is the centre.
GameObject* PanelParts::Place(Scene& scene, GameObject& parent, const char* name, glm::vec2 size,
                              glm::vec2 position) {
    GameObject* object = scene.CreateObject(name, &parent);
    object->AddComponent<UIRect>()->Anchor(glm::vec2(0.5f), size, position);
    return object;
}

UIImage* PanelParts::AddRounded(GameObject& object, glm::vec4 colour) {
    auto* image = object.AddComponent<UIImage>();
    image->shape = UIImage::Shape::RoundedRectangle;
    image->color = colour;
    image->outlineWidth = 3.5f;
    image->outlineColor = kInk;
    image->shadowOffset = {0.0f, 5.0f};
    return image;
}

TextLabel* PanelParts::AddLabel(Scene& scene, GameObject& parent, const char* name, glm::vec2 size,
                                glm::vec2 position, float fontSize) {
    auto* label = Place(scene, parent, name, size, position)->AddComponent<TextLabel>();
    label->fontSize = fontSize;
    label->color = kInk;
    return label;
}

// Returns the ClickableButton so that more listeners can be added to OnClick. The button has no
// caption of its own; a label can be added to its object.
ClickableButton* PanelParts::AddButton(Scene& scene, GameObject& parent, const char* name, glm::vec2 size,
                                       glm::vec2 position, glm::vec4 colour, std::function<void()> press) {
    GameObject* object = Place(scene, parent, name, size, position);
    AddRounded(*object, colour);
    object->AddComponent<UIButton>()->pressedScale = kPressedScale;
    object->AddComponent<AudioSource>();
    auto* pop = object->AddComponent<ScalePunch>();
    auto* clickable = object->AddComponent<ClickableButton>();
    clickable->haptic = true;
    // Holds the ScalePunch weakly, so a click after that component is gone skips the pop and does
    // not use a dangling pointer.
    clickable->OnClick.AddListener([pop = WeakRef<ScalePunch>(pop)] {
        if (pop)
            pop->Punch(kPopStrength);
    });
    // An empty press is allowed and leaves a button that only pops. Calling an empty std::function
    // would throw, so it is never registered.
    if (press)
        clickable->OnClick.AddListener(std::move(press));
    return clickable;
}

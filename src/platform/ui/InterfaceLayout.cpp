/*
 * Turns the scene tree into a flat list of interface elements in drawing order, made afresh by
 * each Build. A first walk gathers the outermost canvases and the world items; a second goes down
 * each canvas, handing placement, alpha and press rules to children by value, so siblings do not
 * affect each other. HitTest reads the same list backwards, so what is drawn last is hit first.
 */
#include "platform/ui/InterfaceLayout.h"

#include <algorithm>

#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/render/FloatingBar.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"

namespace {

template <class T>
T* EnabledComponent(const GameObject& object) {
    T* component = object.GetComponent<T>();
    return component && component->isActiveAndEnabled() ? component : nullptr;
}

// Keeps `centre` in place: with a centre of 100 and a factor of 0.9, 100 maps to 90 + 10 = 100.
glm::mat3 ScaleAbout(glm::vec2 centre, float factor) {
    glm::mat3 matrix(1.0f);
    matrix[0][0] = factor;
    matrix[1][1] = factor;
    matrix[2] = glm::vec3(centre * (1.0f - factor), 1.0f);
    return matrix;
}

}  // namespace

bool UIElement::isRaycastTarget() const {
    // A group that lets presses through overrides the element's own button and raycastTarget
    // flags.
    if (!blocksRaycasts)
        return false;
    return hasOwnButton || (image && image->raycastTarget) || (label && label->raycastTarget);
}

void InterfaceLayout::Build(Scene& scene) {
    elements_.clear();
    floatingBars_.clear();
    worldLabels_.clear();
    std::vector<const GameObject*> canvases;
    for (const auto& root : scene.roots())
        FindCanvasesAndWorldItems(*root, canvases);
    // Stable, so canvases with an equal sortingOrder stay in scene order.
    std::stable_sort(canvases.begin(), canvases.end(), [](const GameObject* a, const GameObject* b) {
        return a->GetComponent<Canvas>()->sortingOrder < b->GetComponent<Canvas>()->sortingOrder;
    });
    for (const GameObject* canvas : canvases)
        LayOut(*canvas, Inherited{});
}

void InterfaceLayout::FindCanvasesAndWorldItems(const GameObject& object,
                                                std::vector<const GameObject*>& canvases) {
    if (!object.activeSelf())
        return;
    // The walk ends at a canvas: LayOut handles what is below it, so its labels are not taken for
    // world labels.
    if (EnabledComponent<Canvas>(object)) {
        canvases.push_back(&object);
        return;
    }
    if (const FloatingBar* bar = EnabledComponent<FloatingBar>(object))
        floatingBars_.push_back(bar);
    if (const TextLabel* label = EnabledComponent<TextLabel>(object))
        worldLabels_.push_back(label);
    for (const auto& child : object.children())
        FindCanvasesAndWorldItems(*child, canvases);
}

void InterfaceLayout::LayOut(const GameObject& object, Inherited inherited) {
    if (!object.activeSelf())
        return;
    // A nested canvas restarts from its own root placement but keeps the inherited alpha and press
    // rules. Its sortingOrder has no effect, as only outermost canvases are sorted.
    if (const Canvas* canvas = EnabledComponent<Canvas>(object)) {
        inherited.placement = canvas->rootPlacement();
    } else if (const UIRect* rect = object.GetComponent<UIRect>()) {
        inherited.placement = rect->Place(inherited.placement);
    }
    if (const CanvasGroup* group = EnabledComponent<CanvasGroup>(object)) {
        inherited.alpha *= group->alpha;
        inherited.interactable = inherited.interactable && group->interactable;
        inherited.blocksRaycasts = inherited.blocksRaycasts && group->blocksRaycasts;
    }
    UIButton* ownButton = EnabledComponent<UIButton>(object);
    if (ownButton) {
        inherited.button = ownButton;
        // A group on the button's own object was folded in above, so it can lock the button too.
        inherited.buttonInteractable = ownButton->interactable && inherited.interactable;
        if (ownButton->isPressed())
            inherited.placement.toScreen *=
                ScaleAbout(inherited.placement.rect.center(), ownButton->pressedScale);
    }
    const UIImage* image = EnabledComponent<UIImage>(object);
    const TextLabel* label = EnabledComponent<TextLabel>(object);
    // An object with nothing to show or press adds no element but still passes its values down.
    if (image || label || ownButton) {
        elements_.push_back({&object, inherited.placement, inherited.alpha, inherited.blocksRaycasts, image,
                             label, ownButton != nullptr, inherited.button, inherited.buttonInteractable});
    }
    for (const auto& child : object.children())
        LayOut(*child, inherited);
}

const UIElement* InterfaceLayout::HitTest(glm::vec2 screen) const {
    for (auto element = elements_.rbegin(); element != elements_.rend(); ++element) {
        if (!element->isRaycastTarget())
            continue;
        if (element->placement.rect.Contains(element->placement.FromScreen(screen)))
            return &*element;
    }
    return nullptr;
}

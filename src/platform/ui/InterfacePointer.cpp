/*
 * Decides at press time who owns the pointer, then sends the moves and the release to that same
 * owner. The capture state is kept as a service of the scene, while the layout is rebuilt for a
 * press and for a release over a held button.
 */
#include "platform/ui/InterfacePointer.h"

#include "platform/input/Input.h"
#include "platform/objects/Scene.h"
#include "platform/ui/InterfaceLayout.h"
#include "platform/ui/UIButton.h"

namespace {

// The result points into `layout`, so the caller must keep the layout alive while using it.
const UIElement* ElementAt(Scene& scene, InterfaceLayout& layout, glm::vec2 screen) {
    layout.Build(scene);
    return layout.HitTest(screen);
}

}  // namespace

bool InterfacePointer::PointerDown(Scene& scene, glm::vec2 screen) {
    InterfacePointer& state = scene.service<InterfacePointer>();
    InterfaceLayout layout;
    const UIElement* hit = ElementAt(scene, layout, screen);
    if (!hit) {
        // Drops a press that was never released, so its button does not stay shrunk.
        state.Release();
        Input::PointerDown(screen);
        return false;
    }
    state.Release();
    state.captured_ = true;
    if (hit->button && hit->buttonInteractable) {
        state.pressed_ = hit->button;
        hit->button->pressed_ = true;
    }
    return true;
}

void InterfacePointer::PointerMove(Scene& scene, glm::vec2 screen) {
    if (!scene.service<InterfacePointer>().captured_)
        Input::PointerMove(screen);
}

void InterfacePointer::PointerUp(Scene& scene, glm::vec2 screen) {
    InterfacePointer& state = scene.service<InterfacePointer>();
    if (!state.captured_) {
        Input::PointerUp(screen);
        return;
    }
    // Read first, because Release empties the reference.
    UIButton* pressed = state.pressed_.get();
    state.Release();
    if (!pressed)
        return;
    InterfaceLayout layout;
    const UIElement* hit = ElementAt(scene, layout, screen);
    // The button must still be interactable at release, not just at the press.
    if (hit && hit->button == pressed && hit->buttonInteractable)
        pressed->onClick.Invoke();
}

bool InterfacePointer::isCaptured(Scene& scene) {
    return scene.service<InterfacePointer>().captured_;
}

void InterfacePointer::Release() {
    if (UIButton* button = pressed_.get())
        button->pressed_ = false;
    pressed_ = {};
    captured_ = false;
}

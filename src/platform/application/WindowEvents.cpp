/*
 * Empties SDL's event queue and passes each event on in a fixed order: quitting, the interface
 * renderer, the inspector key, the handlers, then the scene's pointer. An event the interface
 * renderer claims goes no further. Held keys and touching fingers are read as current state once
 * the queue is empty, so Input receives them once per completed call, however many events arrived.
 */
#include "platform/application/WindowEvents.h"

#include <SDL.h>

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include "platform/input/Input.h"
#include "platform/render/RenderWindow.h"
#include "platform/ui/InterfacePointer.h"
#include "platform/ui/InterfaceRenderer.h"

namespace {

// Window units to drawable pixels (they differ on high-density screens).
glm::vec2 ToPixels(const RenderWindow& window, int x, int y) {
    // The lower bound of 1 keeps the division below from dividing by zero when a window side is 0.
    // With a window of 540 x 960 and a drawable area of 1080 x 1920, the point (100, 50) becomes
    // (200, 100).
    const glm::vec2 windowSize = glm::max(glm::vec2(window.windowSize()), glm::vec2(1.0f));
    return glm::vec2(x, y) * glm::vec2(window.drawableSize()) / windowSize;
}

void RoutePointer(const SDL_Event& event, const RenderWindow& window, Scene& scene) {
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
        InterfacePointer::PointerDown(scene, ToPixels(window, event.button.x, event.button.y));
    if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT)
        InterfacePointer::PointerUp(scene, ToPixels(window, event.button.x, event.button.y));
    if (event.type == SDL_MOUSEMOTION)
        InterfacePointer::PointerMove(scene, ToPixels(window, event.motion.x, event.motion.y));
}

void FeedKeyboardDirection() {
    // SDL owns this array and it is indexed by scancode, the key's physical position, so the WASD
    // block stays in the same place on every keyboard layout.
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    auto held = [keys](SDL_Scancode first, SDL_Scancode second) {
        return keys[first] || keys[second] ? 1.0f : 0.0f;
    };
    // Opposite keys cancel out: D held with the left arrow gives 1 - 1 = 0. Two keys for the same
    // direction count once, and a diagonal is passed on as (1, 1), not scaled to length 1.
    const float right = held(SDL_SCANCODE_RIGHT, SDL_SCANCODE_D) - held(SDL_SCANCODE_LEFT, SDL_SCANCODE_A);
    const float up = held(SDL_SCANCODE_UP, SDL_SCANCODE_W) - held(SDL_SCANCODE_DOWN, SDL_SCANCODE_S);
    Input::SetKeyboardDirection({right, up});
}

// Escape on a keyboard, the back key on a phone.
bool IsBackKey(const SDL_Event& event) {
    // Repeats are left out so that holding the key down goes back one step and not many.
    return event.type == SDL_KEYDOWN && !event.key.repeat &&
           (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK);
}

// Every finger on every touch device.
int CountTouches() {
    int fingers = 0;
    for (int device = 0; device < SDL_GetNumTouchDevices(); ++device)
        fingers += SDL_GetNumTouchFingers(SDL_GetTouchDevice(device));
    return fingers;
}

}  // namespace

bool WindowEvents::Pump(const RenderWindow& window, InterfaceRenderer& interface, Scene& scene,
                        const Handlers& handlers) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Tested before the interface renderer sees the event, so it cannot claim a quit.
        // Returning here leaves later events in the queue and this frame's direction and touch
        // count unset.
        if (event.type == SDL_QUIT)
            return false;
        if (interface.ProcessEvent(event))
            continue;
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1 && !event.key.repeat)
            interface.ToggleInspector();
        // Both handlers are optional. Calling an empty std::function would throw, so each is
        // tested first.
        if (IsBackKey(event) && handlers.onBack)
            handlers.onBack();
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED &&
            handlers.onFocusChanged)
            handlers.onFocusChanged(true);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST &&
            handlers.onFocusChanged)
            handlers.onFocusChanged(false);
        RoutePointer(event, window, scene);
    }
    // Polling is what brings SDL's key state up to date, so this comes after the loop; before it,
    // the direction would lag a frame behind.
    FeedKeyboardDirection();
    Input::SetTouchCount(CountTouches());
    return true;
}

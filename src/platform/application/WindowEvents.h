#pragma once

#include <functional>

class InterfaceRenderer;
class RenderWindow;
class Scene;

// The window's event loop, once a frame: the developer inspector has first claim on each event (F1 shows
// and hides it), the pointer reaches the interface of `scene` in drawable pixels (a touch arrives as the
// left mouse button), the arrow keys and WASD set the keyboard direction, the fingers on the screen are
// counted, and focus changes and the back key (Escape, or a phone's back button) go to the handlers.
class WindowEvents {
  public:
    struct Handlers {
        std::function<void(bool focused)> onFocusChanged;
        std::function<void()> onBack;
    };

    // Returns false once the player closes the window.
    static bool Pump(const RenderWindow& window, InterfaceRenderer& interface, Scene& scene,
                     const Handlers& handlers);
};

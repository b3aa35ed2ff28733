#pragma once

#include <functional>

class InterfaceRenderer;
class RenderWindow;
class Scene;

// The window's event loop, once a frame: the developer inspector has first claim on each event (F1 shows
// and hides it), the pointer reaches the interface of `scene` in drawable pixels (a touch arrives as the
// left mouse button), the arrow keys and WASD set the keyboard direction, and focus changes go to
// `onFocusChanged`.
class WindowEvents {
  public:
    // Returns false once the player closes the window.
    static bool Pump(const RenderWindow& window, InterfaceRenderer& interface, Scene& scene,
                     const std::function<void(bool focused)>& onFocusChanged);
};

#pragma once

#include <memory>

#include "platform/ui/imgui/DeveloperPanel.h"

class RenderWindow;
class Scene;
union SDL_Event;

// Draws the on-screen interface over the world through Dear ImGui: floating bars and world labels at
// their projections, then every canvas in order, then the developer inspector when it is shown. Made by
// the window runner (and the render benchmark) once the window's GL context exists.
class InterfaceRenderer {
  public:
    explicit InterfaceRenderer(RenderWindow& window);
    ~InterfaceRenderer();
    InterfaceRenderer(const InterfaceRenderer&) = delete;
    InterfaceRenderer& operator=(const InterfaceRenderer&) = delete;

    // Hands a window event to the inspector; true when the inspector used it, so the game must not.
    bool ProcessEvent(const SDL_Event& event);
    void ToggleInspector() { inspectorShown_ = !inspectorShown_; }
    bool inspectorShown() const { return inspectorShown_; }

    // Draws the frame's interface for `scene`; returns the draw calls it took.
    int Draw(Scene& scene, const FrameFigures& figures);

  private:
    struct Gui;
    std::unique_ptr<Gui> gui_;
    bool inspectorShown_ = false;
};

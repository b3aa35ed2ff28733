#pragma once

#include <glm/vec2.hpp>
#include <memory>

class Scene;
class RenderList;

// What one frame cost the GPU side.
struct RenderStats {
    int drawCalls = 0;
    int meshBatches = 0;
    size_t meshInstances = 0;
    size_t sprites = 0;
};

// Draws the world of a scene with OpenGL: the main camera's view of every mesh (toon shading and
// outlines), blob shadows, sprites, particles and trails. Only the window runner (and the render
// benchmark) makes one, after its GL context exists; headless runs never draw. The interface goes on
// top afterwards (InterfaceRenderer).
class Renderer {
  public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws into the current framebuffer of `viewport` pixels. Without a main camera it only clears.
    RenderStats Draw(Scene& scene, glm::ivec2 viewport);
    const RenderList& lastFrame() const;

  private:
    struct Gpu;
    std::unique_ptr<Gpu> gpu_;
    std::unique_ptr<RenderList> list_;
};

#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
class FrameFence;

// The game's window and its OpenGL 3.3 core context (SDL2; functions loaded through libepoxy), or in the
// browser the page's canvas and its OpenGL ES 3.0 (WebGL 2) context. With
// SDL_VIDEODRIVER=offscreen it needs no display at all and draws in software. Multisampling is asked
// for and dropped when the driver cannot give it. A software driver (Mesa's llvmpipe) rasterises,
// depth-tests and blends every sample on the CPU, which costs it two to three times the frame and four
// times the framebuffer memory; there the window draws without multisampling unless told otherwise.
class RenderWindow {
  public:
    struct Options {
        std::string title = "Brickhaul";
        int width = 540;
        int height = 960;
        bool resizable = true;
        int multisamples = 4;
        bool multisampleInSoftware = false;
    };

    RenderWindow();
    ~RenderWindow();
    RenderWindow(const RenderWindow&) = delete;
    RenderWindow& operator=(const RenderWindow&) = delete;

    // Opens the window and makes its context current; on failure returns false and error() says why.
    bool Open(const Options& options);
    const std::string& error() const { return error_; }

    // The drawable area in pixels, and the window in the window system's units (the two differ on
    // high-density screens).
    glm::ivec2 drawableSize() const;
    glm::ivec2 windowSize() const;
    void SetSwapInterval(int interval);
    // Whether the context draws on the CPU (Mesa's llvmpipe or softpipe), and the samples per pixel of
    // its framebuffer (0 without multisampling).
    bool softwareRendering() const { return softwareRendering_; }
    int multisamples() const { return multisamples_; }
    // Shows the frame drawn, then waits while the driver has more than two frames left to draw
    // (FrameFence).
    void Present();
    // The frame drawn so far as opaque RGBA bytes, the top row first.
    std::vector<uint8_t> ReadPixels() const;

    SDL_Window* sdlWindow() const { return window_; }
    void* glContext() const { return context_; }

  private:
    bool TryCreate(const Options& options, int multisamples);
    void Destroy();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<FrameFence> frameFence_;
    bool sdlStarted_ = false;
    bool softwareRendering_ = false;
    int multisamples_ = 0;
    std::string error_;
};

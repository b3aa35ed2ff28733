#include "platform/render/RenderWindow.h"

#include "platform/render/GraphicsDriverPin.h"
#include "platform/render/gl/FrameFence.h"

#include <SDL.h>
#include "platform/render/gl/GlApi.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// SDL falls back to its offscreen driver when there is no display; that counts as a window only when
// asked for by name (screenshots and tests set SDL_VIDEODRIVER=offscreen). A page always has its canvas.
bool HasDisplay() {
#ifdef __EMSCRIPTEN__
    return true;
#else
    if (SDL_getenv("SDL_VIDEODRIVER"))
        return true;
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
#endif
}

// OpenGL 3.3 core on desktops, OpenGL ES 3.0 (WebGL 2) in the browser.
void AskForContext(int multisamples) {
#ifdef __EMSCRIPTEN__
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisamples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisamples);
}

// Mesa's software rasterisers name themselves in the renderer string.
bool DrawsInSoftware() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

// Every thread of a software driver's drawing pool would take a malloc arena of its own, each keeping
// half a MiB to a MiB resident; two arenas serve the game's few threads and the driver's alike. What
// start-up's workers freed (the content's documents, read on threads of their own) stays resident in
// their arenas until trimmed, under the driver's memory to come.
void KeepMallocLean() {
#if defined(__GLIBC__) && defined(M_ARENA_MAX)
    mallopt(M_ARENA_MAX, 2);
    malloc_trim(0);
#endif
}

}  // namespace

RenderWindow::RenderWindow() = default;

RenderWindow::~RenderWindow() {
    Destroy();
    if (sdlStarted_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool RenderWindow::Open(const Options& options) {
    if (!HasDisplay()) {
        error_ = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    KeepMallocLean();
    if (options.multisamples > 0 && TryCreate(options, options.multisamples) &&
        (!softwareRendering_ || options.multisampleInSoftware))
        return true;
    if (TryCreate(options, 0))
        return true;
    error_ = SDL_GetError();
    return false;
}

bool RenderWindow::TryCreate(const Options& options, int multisamples) {
    Destroy();
    AskForContext(multisamples);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!window_)
        return false;
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        Destroy();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    GraphicsDriverPin::KeepLoaded();
    softwareRendering_ = DrawsInSoftware();
    multisamples_ = 0;
    if (multisamples > 0)
        SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &multisamples_);
    frameFence_ = std::make_unique<FrameFence>();
    return true;
}

void RenderWindow::Destroy() {
    frameFence_.reset();
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
}

glm::ivec2 RenderWindow::drawableSize() const {
    glm::ivec2 size(0);
    if (window_)
        SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 RenderWindow::windowSize() const {
    glm::ivec2 size(0);
    if (window_)
        SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

void RenderWindow::SetSwapInterval(int interval) {
    // In the browser the page's animation frames pace the frames.
#ifndef __EMSCRIPTEN__
    SDL_GL_SetSwapInterval(interval);
#else
    (void)interval;
#endif
}

void RenderWindow::Present() {
    if (!window_)
        return;
    SDL_GL_SwapWindow(window_);
    frameFence_->FramePresented();
}

std::vector<uint8_t> RenderWindow::ReadPixels() const {
    const glm::ivec2 size = drawableSize();
    const size_t rowBytes = static_cast<size_t>(std::max(size.x, 0)) * 4;
    std::vector<uint8_t> bottomUp(rowBytes * std::max(size.y, 0));
    if (bottomUp.empty())
        return bottomUp;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> topDown(bottomUp.size());
    for (int row = 0; row < size.y; ++row)
        std::memcpy(&topDown[row * rowBytes], &bottomUp[(size.y - 1 - row) * rowBytes], rowBytes);
    // The screen is opaque whatever blending left in the alpha channel.
    for (size_t alpha = 3; alpha < topDown.size(); alpha += 4)
        topDown[alpha] = 255;
    return topDown;
}

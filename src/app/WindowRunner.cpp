#include "app/WindowRunner.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <iostream>
#include <thread>

#include "app/GameSession.h"
#include "platform/Application.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Window {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    ~Window() {
        if (context)
            SDL_GL_DeleteContext(context);
        if (window)
            SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

// SDL falls back to its offscreen driver when there is no display; that counts as a window only when
// asked for by name (screenshots and tests set SDL_VIDEODRIVER=offscreen).
bool HasDisplay() {
    if (SDL_getenv("SDL_VIDEODRIVER"))
        return true;
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
}

bool OpenWindow(Window& target) {
    if (!HasDisplay()) {
        SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY is set");
        return false;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    target.window =
        SDL_CreateWindow("Brickhaul", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WindowRunner::kWidth,
                         WindowRunner::kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!target.window)
        return false;
    target.context = SDL_GL_CreateContext(target.window);
    return target.context != nullptr;
}

// Handles window events; returns false once the player closes the window.
bool PumpEvents(GameSession& session) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT)
            return false;
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                session.SetFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                session.SetFocus(false);
        }
    }
    return true;
}

void Draw(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    glViewport(0, 0, width, height);
    glClearColor(0.55f, 0.78f, 0.93f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
}

void WaitForFrameCap(Clock::time_point frameStart) {
    if (Application::targetFrameRate <= 0)
        return;
    const auto frameLength = std::chrono::duration<double>(1.0 / Application::targetFrameRate);
    std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(frameLength));
}

}  // namespace

int WindowRunner::Run(const LaunchOptions& options) {
    Window window;
    if (!OpenWindow(window)) {
        std::cerr << "brickhaul: no display to open a window on (" << SDL_GetError()
                  << "); try: brickhaul --headless --seconds 60\n";
        return 1;
    }
    GameSession session(options);
    SDL_GL_SetSwapInterval(Application::vSyncCount);
    Clock::time_point previous = Clock::now();
    while (PumpEvents(session)) {
        const Clock::time_point frameStart = Clock::now();
        session.BeginFrame(std::chrono::duration<double>(frameStart - previous).count());
        previous = frameStart;
        Draw(window.window);
        session.EndFrame();
        WaitForFrameCap(frameStart);
    }
    return 0;
}

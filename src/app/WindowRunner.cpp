#include "app/WindowRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "app/FrameStatsRecorder.h"
#include "app/GameSession.h"
#include "app/ScreenshotWriter.h"
#include "platform/application/Application.h"
#include "platform/application/FrameLoop.h"
#include "platform/application/Screen.h"
#include "platform/application/WindowEvents.h"
#include "platform/audio/AudioDevice.h"
#include "platform/input/Input.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "platform/services/Vibrator.h"
#include "platform/ui/InterfacePointer.h"
#include "platform/ui/InterfaceRenderer.h"
#include "ui/PauseMenu.h"

namespace {

using Clock = std::chrono::steady_clock;

// What draws a frame: the world, then the interface over it.
struct Painters {
    explicit Painters(RenderWindow& window) : interface(window) {}

    Renderer world;
    InterfaceRenderer interface;
    FrameFigures figures;
};

void KeepScreenSizeCurrent(const RenderWindow& window) {
    const glm::ivec2 size = window.drawableSize();
    Screen::width = size.x;
    Screen::height = size.y;
}

void DrawFrame(RenderWindow& window, Painters& painters, Scene& scene) {
    KeepScreenSizeCurrent(window);
    painters.figures.world = painters.world.Draw(scene, window.drawableSize());
    painters.figures.interfaceDrawCalls = painters.interface.Draw(scene, painters.figures);
}

// Handles the window's events; returns false once the player closes the window.
bool PumpEvents(const RenderWindow& window, Painters& painters, GameSession& session) {
    WindowEvents::Handlers handlers;
    handlers.onFocusChanged = [&session](bool focused) { session.SetFocus(focused); };
    handlers.onBack = [] { PauseMenu::OnBack(); };
    return WindowEvents::Pump(window, painters.interface, session.scene(), handlers);
}

// What a window run keeps from frame to frame. It lives on the heap, shared with the frame loop: in
// the browser the frames run after Run has returned to the page.
struct WindowRun {
    explicit WindowRun(const LaunchOptions& options) : recorder(options.launchedAt) {}

    FrameStatsRecorder recorder;
    RenderWindow window;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<Painters> painters;
    Clock::time_point previousFrame = Clock::now();
    int swapInterval = -1;
};

// One frame as the player plays it; false once the player closes the window or quits from the game.
// A frame's figures for --stats run from its first step to its last, drawing included.
bool PlayFrame(WindowRun& run) {
    if (Application::quitRequested)
        return false;
    if (run.swapInterval != Application::vSyncCount) {
        run.swapInterval = Application::vSyncCount;
        run.window.SetSwapInterval(run.swapInterval);
    }
    Input::BeginFrame();
    if (!PumpEvents(run.window, *run.painters, *run.session))
        return false;
    const Clock::time_point frameStart = Clock::now();
    const double frameSeconds = std::chrono::duration<double>(frameStart - run.previousFrame).count();
    run.recorder.BeginFrame(*run.session, frameSeconds);
    Vibrator::Advance(frameSeconds);
    run.session->BeginFrame(frameSeconds);
    run.previousFrame = frameStart;
    DrawFrame(run.window, *run.painters, run.session->scene());
    run.window.Present();
    run.session->EndFrame();
    run.recorder.EndFrame(*run.session);
    run.painters->figures.frameMilliseconds =
        std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count();
    return true;
}

// Moves the scripted pointer to where the drag held at `seconds` has it, pressing and lifting it on the
// way.
void FeedDrags(const std::vector<ScreenshotDrag>& drags, double seconds, std::optional<glm::vec2>& held,
               Scene& scene) {
    std::optional<glm::vec2> now;
    for (const ScreenshotDrag& drag : drags)
        if (!now)
            now = drag.PositionAt(seconds);
    if (now && !held)
        InterfacePointer::PointerDown(scene, *now);
    if (now && held)
        InterfacePointer::PointerMove(scene, *now);
    if (!now && held)
        InterfacePointer::PointerUp(scene, *held);
    held = now;
}

int RunScreenshot(RenderWindow& window, Painters& painters, GameSession& session,
                  const LaunchOptions& options) {
    const double seconds = options.screenshotAt.value_or(WindowRunner::kDefaultScreenshotSeconds);
    const int64_t frames = std::max<int64_t>(1, std::llround(seconds / WindowRunner::kScreenshotStep));
    std::optional<glm::vec2> held;
    std::vector<uint8_t> pixels;
    for (int64_t frame = 0; frame < frames; ++frame) {
        Input::BeginFrame();
        FeedDrags(options.drags, static_cast<double>(frame) * WindowRunner::kScreenshotStep, held,
                  session.scene());
        session.BeginFrame(WindowRunner::kScreenshotStep);
        if (frame + 1 == frames) {
            DrawFrame(window, painters, session.scene());
            pixels = window.ReadPixels();
        }
        session.EndFrame();
    }
    const glm::ivec2 size = window.drawableSize();
    if (!ScreenshotWriter::WritePng(options.screenshotPath, size.x, size.y, pixels)) {
        std::cerr << "brickhaul: cannot write the screenshot to " << options.screenshotPath << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int WindowRunner::Run(const LaunchOptions& options) {
    auto run = std::make_shared<WindowRun>(options);
    Application::quitRequested = false;
    RenderWindow::Options windowOptions;
    windowOptions.width = kWidth;
    windowOptions.height = kHeight;
    if (!run->window.Open(windowOptions)) {
        std::cerr << "brickhaul: no display to open a window on (" << run->window.error()
                  << "); try: brickhaul --headless --autoplay --seconds 60\n";
        return 1;
    }
    KeepScreenSizeCurrent(run->window);
    run->session = std::make_unique<GameSession>(options);
    run->recorder.SessionReady();
    try {
        run->painters = std::make_unique<Painters>(run->window);
    } catch (const std::exception& error) {
        std::cerr << "brickhaul: cannot draw in this window: " << error.what() << '\n';
        return 1;
    }
    if (!options.screenshotPath.empty())
        return RunScreenshot(run->window, *run->painters, *run->session, options);
    // Sound and rumble only when a person plays; without the devices the game runs silently and still.
    AudioDevice::Open();
    Vibrator::OpenDevice();
    run->previousFrame = Clock::now();
    FrameLoop::Run([run] { return PlayFrame(*run); });
    Vibrator::CloseDevice();
    AudioDevice::Close();
    if (options.stats)
        std::cout << run->recorder.Summary() << '\n';
    return 0;
}

#include "app/WindowRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <thread>

#include "app/FrameStatsRecorder.h"
#include "app/GameSession.h"
#include "app/ScreenshotWriter.h"
#include "platform/application/Application.h"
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

// Sleeps to the next tick of the frame cap. Ticks stay on a fixed grid, so pacing does not drift; after
// a stall the grid starts again from now instead of racing to catch up.
void WaitForFrameCap(Clock::time_point& nextFrame) {
    if (Application::targetFrameRate <= 0) {
        nextFrame = Clock::now();
        return;
    }
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / Application::targetFrameRate));
    nextFrame += period;
    const Clock::time_point now = Clock::now();
    if (nextFrame < now - period)
        nextFrame = now;
    std::this_thread::sleep_until(nextFrame);
}

// Plays until the player closes the window or quits from the game. A frame's figures for --stats run
// from its first step to its last, drawing included.
int RunInteractive(RenderWindow& window, Painters& painters, GameSession& session,
                   FrameStatsRecorder& recorder) {
    Clock::time_point previous = Clock::now();
    Clock::time_point nextFrame = previous;
    int swapInterval = -1;
    while (!Application::quitRequested) {
        if (swapInterval != Application::vSyncCount) {
            swapInterval = Application::vSyncCount;
            window.SetSwapInterval(swapInterval);
        }
        Input::BeginFrame();
        if (!PumpEvents(window, painters, session))
            return 0;
        const Clock::time_point frameStart = Clock::now();
        const double frameSeconds = std::chrono::duration<double>(frameStart - previous).count();
        recorder.BeginFrame(session, frameSeconds);
        Vibrator::Advance(frameSeconds);
        session.BeginFrame(frameSeconds);
        previous = frameStart;
        DrawFrame(window, painters, session.scene());
        window.Present();
        session.EndFrame();
        recorder.EndFrame(session);
        painters.figures.frameMilliseconds =
            std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count();
        WaitForFrameCap(nextFrame);
    }
    return 0;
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
    FrameStatsRecorder recorder;
    Application::quitRequested = false;
    RenderWindow window;
    RenderWindow::Options windowOptions;
    windowOptions.width = kWidth;
    windowOptions.height = kHeight;
    if (!window.Open(windowOptions)) {
        std::cerr << "brickhaul: no display to open a window on (" << window.error()
                  << "); try: brickhaul --headless --autoplay --seconds 60\n";
        return 1;
    }
    KeepScreenSizeCurrent(window);
    GameSession session(options);
    recorder.SessionReady();
    std::unique_ptr<Painters> painters;
    try {
        painters = std::make_unique<Painters>(window);
    } catch (const std::exception& error) {
        std::cerr << "brickhaul: cannot draw in this window: " << error.what() << '\n';
        return 1;
    }
    if (!options.screenshotPath.empty())
        return RunScreenshot(window, *painters, session, options);
    // Sound and rumble only when a person plays; without the devices the game runs silently and still.
    AudioDevice::Open();
    Vibrator::OpenDevice();
    const int status = RunInteractive(window, *painters, session, recorder);
    Vibrator::CloseDevice();
    AudioDevice::Close();
    if (options.stats)
        std::cout << recorder.Summary() << '\n';
    return status;
}

#include "platform/application/FrameLoop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <utility>
#else
#include <chrono>
#include <thread>

#include "platform/application/Application.h"
#endif

namespace {

#ifdef __EMSCRIPTEN__

void CallFrame(void* frame) {
    if (!(*static_cast<std::function<bool()>*>(frame))())
        emscripten_cancel_main_loop();
}

#else

using Clock = std::chrono::steady_clock;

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

#endif

}  // namespace

void FrameLoop::Run(std::function<bool()> frame) {
#ifdef __EMSCRIPTEN__
    // The page keeps calling it after this returns to the browser, so it lives as long as the page.
    static std::function<bool()> running;
    running = std::move(frame);
    emscripten_set_main_loop_arg(&CallFrame, &running, 0, true);
#else
    Clock::time_point nextFrame = Clock::now();
    while (frame())
        WaitForFrameCap(nextFrame);
#endif
}

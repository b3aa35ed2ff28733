#include "platform/render/gl/FrameFence.h"

#include <cstdint>

namespace {
// Long enough for any frame; a driver that never signals does not hang the game.
constexpr uint64_t kWaitNanoseconds = 1'000'000'000;
}  // namespace

FrameFence::~FrameFence() {
    for (GLsync frame : queued_)
        glDeleteSync(frame);
}

void FrameFence::FramePresented() {
    // The browser paces frames itself, and WebGL allows no waiting on a fence.
#ifndef __EMSCRIPTEN__
    queued_.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
    while (queued_.size() > kFramesQueued) {
        glClientWaitSync(queued_.front(), GL_SYNC_FLUSH_COMMANDS_BIT, kWaitNanoseconds);
        glDeleteSync(queued_.front());
        queued_.pop_front();
    }
#endif
}

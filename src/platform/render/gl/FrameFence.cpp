#include "platform/render/gl/FrameFence.h"

#include <cstdint>

namespace {
// Long enough for any frame; a driver that never signals does not hang the game.
constexpr uint64_t kWaitNanoseconds = 1'000'000'000;
}  // namespace

FrameFence::~FrameFence() {
    if (previousFrame_)
        glDeleteSync(previousFrame_);
}

void FrameFence::FramePresented() {
    // The browser paces frames itself, and WebGL allows no waiting on a fence.
#ifndef __EMSCRIPTEN__
    const GLsync frame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (previousFrame_) {
        glClientWaitSync(previousFrame_, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitNanoseconds);
        glDeleteSync(previousFrame_);
    }
    previousFrame_ = frame;
#endif
}

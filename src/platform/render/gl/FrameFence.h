#pragma once

#include "platform/render/gl/GlApi.h"

#include <deque>

// Keeps the driver at most two frames behind the program. A software driver (Mesa's llvmpipe) draws on
// its own threads and lets the program queue frames without limit when presenting does not wait, as
// with SDL's offscreen driver; every queued frame holds its vertices and bins, so memory grows with the
// backlog. After each frame is presented, the fence waits until no more than two frames are left to
// draw: enough for the driver's threads to draw one frame while the next is being built and another
// waits its turn.
class FrameFence {
  public:
    static constexpr size_t kFramesQueued = 2;

    FrameFence() = default;
    ~FrameFence();
    FrameFence(const FrameFence&) = delete;
    FrameFence& operator=(const FrameFence&) = delete;

    // Marks the end of the frame just presented and waits for the oldest frame beyond the queue's room.
    void FramePresented();

  private:
    std::deque<GLsync> queued_;
};

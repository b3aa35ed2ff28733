#pragma once

#include "platform/render/gl/GlApi.h"

// Keeps the driver at most one frame behind the program. A software driver (Mesa's llvmpipe) draws on
// its own threads and lets the program queue frames without limit when presenting does not wait, as
// with SDL's offscreen driver; every queued frame holds its vertices and bins, so memory grows with the
// backlog. After each frame is presented, the fence waits for the frame before it, so that one frame is
// drawn while the next is being built.
class FrameFence {
  public:
    FrameFence() = default;
    ~FrameFence();
    FrameFence(const FrameFence&) = delete;
    FrameFence& operator=(const FrameFence&) = delete;

    // Marks the end of the frame just presented and waits until the one before it is drawn.
    void FramePresented();

  private:
    GLsync previousFrame_ = nullptr;
};

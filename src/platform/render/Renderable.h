#pragma once

#include "platform/objects/Component.h"

class RenderList;

// A component that puts something on screen. Each frame the renderer walks the active objects and asks
// every enabled one to add its share to the frame's render list; it does no drawing itself, so the
// headless runner, which never collects, pays nothing for it.
class Renderable : public Component {
  public:
    virtual void CollectInto(RenderList& list) const = 0;
};

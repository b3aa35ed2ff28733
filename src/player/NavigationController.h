#pragma once

#include <memory>

#include "platform/navigation/NavMeshSurface.h"
#include "platform/objects/AsyncOperation.h"
#include "platform/objects/Component.h"
#include "platform/objects/WeakRef.h"
#include "platform/time/Routine.h"

class Room;

// Rebuilds the world's navigation mesh when the walkable area changes (world set-up, a room opening)
// and exposes the latest rebuild, which enemies and the saved-position snap wait for.
class NavigationController : public Component {
  public:
    WeakRef<NavMeshSurface> navMeshSurface;
    // The latest rebuild; empty until one frame after the first UpdateSurface.
    std::shared_ptr<AsyncOperation> asyncOperation;

    // Starts a rebuild next frame, once objects shown or moved this frame are in place. Each call starts
    // its own rebuild; the latest one started is kept in asyncOperation.
    void UpdateSurface();

  private:
    Routine UpdateSurfaceRoutine();
};

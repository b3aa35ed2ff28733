#pragma once

#include <deque>

#include "platform/objects/WeakRef.h"
#include "platform/render/Renderer.h"

class GameObject;
class Scene;

// What the runner measured for the frame, for the inspector's figures.
struct FrameFigures {
    double frameMilliseconds = 0.0;
    RenderStats world;
    int interfaceDrawCalls = 0;
};

// The developer inspector (F1 in the window): frame-time figures, the object tree with active flags,
// and the selected object's transform and components, each showing its fields through its Inspect hook.
class DeveloperPanel {
  public:
    void Draw(Scene& scene, const FrameFigures& figures);

  private:
    void DrawFigures(const Scene& scene, const FrameFigures& figures);
    void DrawTree(GameObject& object);
    void DrawSelection();

    WeakRef<GameObject> selected_;
    std::deque<float> frameMilliseconds_;
};

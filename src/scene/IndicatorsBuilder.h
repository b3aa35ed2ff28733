#pragma once

class GameObject;
class Scene;

// Makes the ring of edge indicators on the interface canvas: a UIIndicatorsController with one template
// per kind of target. Each indicator is a round badge in its kind's colour with its kind's picture
// (kept upright) and an arrow on its outer side, pointing at the target. Chests and shops only ask the
// controller for an indicator (CreateNewIndicator).
class IndicatorsBuilder {
  public:
    static void Build(Scene& scene, GameObject& canvas);
};

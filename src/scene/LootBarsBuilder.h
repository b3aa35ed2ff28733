#pragma once

class GameObject;
class LootContainer;
class Scene;

// Makes the row of bag bars at the top left of the interface canvas `canvas`: a LootBarsController
// that follows `bag`, and three bars, each a white pill with the kind's icon over its left end and the
// amount in bold.
class LootBarsBuilder {
  public:
    static constexpr int kBarCount = 3;

    static void Build(Scene& scene, GameObject& canvas, LootContainer* bag);

  private:
    static void BuildBar(Scene& scene, GameObject& row);
};

#pragma once

#include <glm/vec3.hpp>

#include "platform/Component.h"

class Scene;

// A small built-in room that shows what the renderer and the interface can do: a tiled floor with
// walls and crates (with colliders), a main camera high above at an angle, a placeholder character
// with a blob shadow and a health bar, loot lying about (sparkles, a coin circling with a trail, a drop
// area with its label) and a top bar with coin and brick amounts, a room progress bar and a button.
class TestRoom {
  public:
    static void Build(Scene& scene);

    // Circles its object round `centre` at `radius`, `turnsPerSecond` times a second (the test room's
    // flying coin, which draws the trail).
    class Orbiter : public Component {
      public:
        glm::vec3 centre{0.0f};
        float radius = 1.0f;
        float turnsPerSecond = 0.4f;

        void Update() override;
    };
};

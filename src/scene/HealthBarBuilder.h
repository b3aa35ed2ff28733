#pragma once

#include <glm/vec4.hpp>

class GameObject;
class HealthBar;
class Scene;

// Makes a HealthBar `height` units above `owner`'s origin: a floating bar upright on screen, its
// current fill in `fillColor` over the trailing fill. Full and hidden.
class HealthBarBuilder {
  public:
    static constexpr glm::vec4 kEnemyFillColor{0.93f, 0.3f, 0.33f, 1.0f};

    static HealthBar* Build(Scene& scene, GameObject& owner, float height, const glm::vec4& fillColor);
};

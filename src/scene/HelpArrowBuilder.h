#pragma once

#include <glm/vec3.hpp>

class GameObject;
class HelpArrows;
class Scene;

// A group of help arrows with one arrow: a cone bobbing over `position` with its tip down, hidden
// until the group shows it.
class HelpArrowBuilder {
  public:
    static HelpArrows* Build(Scene& scene, GameObject& parent, const char* name, const glm::vec3& position);
};

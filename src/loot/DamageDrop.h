#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/objects/Component.h"

class TextLabel;

// One floating damage number: it drifts away from where the hit landed, rises and fades, then goes back
// to the controller's queue.
class DamageDrop : public Component {
  public:
    TextLabel* textMesh = nullptr;

    void SetData(int32_t damageAmount, const glm::vec4& textColor, float scale);
    void SetDrop(const glm::vec3& startPos);
    void DisableAndEnqueue();
    void SetActive(bool value);

  private:
    Routine DropRoutine(glm::vec3 startPos);
};

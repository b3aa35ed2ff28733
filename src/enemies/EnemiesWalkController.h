#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"

// The directions every calm enemy picks its next walk from: world forward turned about the vertical
// in `checkNormalsCount` even steps.
class EnemiesWalkController : public Component, public SingleInstance<EnemiesWalkController> {
  public:
    int32_t checkNormalsCount = 8;
    std::vector<glm::vec3> checkNormals;  // built at start-up

    void Awake() override;
};

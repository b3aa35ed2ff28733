#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/objects/Component.h"

// Moves an enemy's colliders to the masking layer while it flies in, and back afterwards.
class EnemyLayer : public Component {
  public:
    std::vector<GameObject*> layeredObjects;
    std::vector<int32_t> layers;  // their own layers, recorded the first time they are masked

    void SetSpawnLayer();
    void SetEnemyLayer();
    void SetLayers(const std::string& layerKey);
};

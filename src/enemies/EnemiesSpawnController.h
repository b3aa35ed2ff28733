#pragma once

#include <string>

#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"

// Whether enemies in a spawn flight are moved to `maskLayer`, which nothing shoots or detects.
class EnemiesSpawnController : public Component, public SingleInstance<EnemiesSpawnController> {
  public:
    bool maskOnSpawn = true;
    std::string maskLayer = "EnemySpawn";

    void Awake() override { RegisterInstance(); }
};

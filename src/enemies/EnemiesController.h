#pragma once

#include <vector>

#include "enemies/EnemieData.h"
#include "platform/objects/Component.h"
#include "platform/objects/Prefab.h"
#include "platform/objects/SingleInstance.h"

// The template of every enemy kind the game has. Templates are factories, so no hidden template enemy
// stands in the scene.
class EnemiesController : public Component, public SingleInstance<EnemiesController> {
  public:
    struct EnemieTemplate {
        EnemieData::EnemieType enemieType = EnemieData::EnemieType::Enemie_L1_Orange_Small;
        Prefab enemie;
    };

    std::vector<EnemieTemplate> enemies;

    // The first template of the kind, or null.
    const Prefab* GetEnemieByType(EnemieData::EnemieType enemieType) const;

    void Awake() override { RegisterInstance(); }
};

#pragma once

#include "enemies/EnemiePoolData.h"
#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"

// Keeps the idle enemies of every kind and hands one out to a spawner; a new copy of the kind's
// template is made only when no idle one of the kind is left. Dead enemies of room spawners come back.
class EnemiesPool : public Component, public SingleInstance<EnemiesPool> {
  public:
    EnemiePoolData enemiePoolDatas{
        [this](EnemieData::EnemieType enemieType) { return GetNewEnemie(enemieType); }};

    // An idle enemy of the kind or a new one, still hidden; null when the kind has no template.
    Enemie* GetEnemie(EnemieData::EnemieType enemieType);
    // A new copy of the kind's template under this object, hidden; null when the kind has none.
    Enemie* GetNewEnemie(EnemieData::EnemieType enemieType);
    void EnqueueEnemie(Enemie* enemie);

    void Awake() override;
};

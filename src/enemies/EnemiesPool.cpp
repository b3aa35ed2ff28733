/*
 * Connects the generic pool to the enemy templates: enemies are taken and returned by kind, and
 * the pool calls back into `GetNewEnemie` when it needs a new copy.
 */
#include "enemies/EnemiesPool.h"

#include "enemies/Enemie.h"
#include "enemies/EnemiesController.h"
#include "platform/objects/Scene.h"

void EnemiesPool::Awake() {
    RegisterInstance();
}

Enemie* EnemiesPool::GetEnemie(EnemieData::EnemieType enemieType) {
    return enemiePoolDatas.Take(enemieType);
}

Enemie* EnemiesPool::GetNewEnemie(EnemieData::EnemieType enemieType) {
    const Prefab* prefab = EnemiesController::instance->GetEnemieByType(enemieType);
    if (!prefab)
        return nullptr;
    GameObject* copy = prefab->Instantiate(gameObject->scene(), gameObject);
    copy->SetActive(false);
    return copy->GetComponent<Enemie>();
}

void EnemiesPool::EnqueueEnemie(Enemie* enemie) {
    // The queue is chosen from the enemy's own data, so its `enemieType` has to match the kind it
    // was requested as.
    enemiePoolDatas.Return(enemie->enemieData.enemieType, *enemie, transform());
}

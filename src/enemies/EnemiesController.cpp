/*
 * Finds a kind's template by linear search and returns a pointer into `enemies`, which holds only
 * while that list is not changed.
 */
#include "enemies/EnemiesController.h"

#include <algorithm>

const Prefab* EnemiesController::GetEnemieByType(EnemieData::EnemieType enemieType) const {
    const auto found = std::find_if(enemies.begin(), enemies.end(), [enemieType](const EnemieTemplate& t) {
        return t.enemieType == enemieType;
    });
    return found == enemies.end() ? nullptr : &found->enemie;
}

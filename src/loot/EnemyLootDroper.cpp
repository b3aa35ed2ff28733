/*
 * Passes an enemy's death on to the shared drop controller; the Enemie must sit on the same
 * object, as Start uses it unchecked.
 */
#include "loot/EnemyLootDroper.h"

#include "enemies/Enemie.h"
#include "loot/GeneralLootDropController.h"

void EnemyLootDroper::Start() {
    enemie = GetComponent<Enemie>();
    enemie->onDie.Subscribe([this] { DropLoot(); });
}

void EnemyLootDroper::DropLoot() {
    GeneralLootDropController::instance->DropLoot(lootDropTransform->position(),
                                                  enemie->enemieData.dropLootDatas, true);
}

/*
 * Hands each quest found below this object to its own start-up coroutine.
 */
#include "world/QuestsController.h"

#include "world/Quest.h"

void QuestsController::InitQuests() {
    for (Quest* quest : gameObject->GetComponentsInChildren<Quest>())
        quest->Init();
}

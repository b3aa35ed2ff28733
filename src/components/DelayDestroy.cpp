/*
 * Waits in a coroutine begun at start-up, then has the scene destroy the object.
 */
#include "components/DelayDestroy.h"

#include "platform/objects/Scene.h"

void DelayDestroy::Start() {
    StartCoroutine(DestroyLater());
}

Routine DelayDestroy::DestroyLater() {
    co_await WaitForSeconds(delay);
    gameObject->scene().Destroy(gameObject);
}

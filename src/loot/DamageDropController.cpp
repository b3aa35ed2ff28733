/*
 * Turns damage events into numbers on screen. Start fills the queue and subscribes DropNew to the
 * bullets' event; DropNew picks a colour, takes a number from the queue and starts its flight,
 * after which the number comes back through Enqueue.
 */
#include "loot/DamageDropController.h"

#include "combat/BulletsController.h"
#include "loot/DamageDrop.h"
#include "platform/objects/Scene.h"
#include "platform/render/Camera.h"

void DamageDropController::Awake() {
    RegisterInstance();
}

void DamageDropController::Start() {
    // A camera set beforehand is kept; if none is found the pointer stays null, which DropRoutine
    // allows for.
    if (!camTransform && Camera::main())
        camTransform = &Camera::main()->transform();
    for (int i = 0; i < kStartCopies; ++i)
        Enqueue(GetNewDamageDrop());
    if (BulletsController* bullets = BulletsController::instance) {
        bullets->onDamageNumber.Subscribe(
            [this](const glm::vec3& position, int32_t damage, bool isEnemy, bool fevered) {
                DropNew(position, damage, isEnemy, fevered);
            });
    }
}

void DamageDropController::DropNew(const glm::vec3& startPos, int32_t damageAmount, bool isEnemy,
                                   bool fevered) {
    if (isEnemy ? !showEnemiesDamage : !showPlayerDamage)
        return;
    // isEnemy is tested before fevered, so a blow on the player keeps the enemies' colour.
    glm::vec4 color = playerDamageColor;
    if (isEnemy)
        color = enemyDamageColor;
    else if (fevered)
        color = feverDamageColor;
    DamageDrop* number = TakeDamageDrop();
    number->SetData(damageAmount, color, fevered ? feverScale : 1.0f);
    number->SetDrop(startPos);
}

void DamageDropController::Enqueue(DamageDrop* damageDrop) {
    damageDropsQueue.push_back(damageDrop);
}

DamageDrop* DamageDropController::GetNewDamageDrop() {
    GameObject* copy = damageDropObj.Instantiate(gameObject->scene(), gameObject);
    copy->SetActive(false);
    return copy->GetComponent<DamageDrop>();
}

DamageDrop* DamageDropController::TakeDamageDrop() {
    // An empty queue means every number is in flight, so the pool grows by one; the new number is
    // queued like the others once it finishes.
    if (damageDropsQueue.empty())
        return GetNewDamageDrop();
    DamageDrop* number = damageDropsQueue.front();
    damageDropsQueue.pop_front();
    return number;
}

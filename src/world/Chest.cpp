/*
 * Brings a chest into play, drops its loot and retires it. Activation switches the object on with
 * its visible parts hidden, and a routine reveals them once the player is clear. The edge
 * indicator is created separately, at once or when the required quest is complete. Deactivation
 * hides the indicator and reports to the WorldChests above it.
 */
#include "world/Chest.h"

#include <glm/geometric.hpp>

#include "loot/GeneralLootDropController.h"
#include "platform/services/Haptics.h"
#include "player/PlayerController.h"
#include "ui/UIIndicator.h"
#include "ui/UIIndicatorsController.h"
#include "world/Quest.h"
#include "world/WorldChests.h"

namespace {

void ShowIfSet(GameObject* part, bool value) {
    if (part)
        part->SetActive(value);
}

}  // namespace

void Chest::ActivateChest() {
    isActivated = true;
    ShowIfSet(chestBody, false);
    ShowIfSet(actionAreaBody, false);
    SetActiveChest(true);
    // Either quest event may bring the indicator, but the chest itself appears without waiting for
    // the quest.
    if (reqQuest && !reqQuest->isComplete) {
        reqQuest->onComplete.AddListener([this] { CreateIndicator(); });
        reqQuest->onCompleteOnStart.AddListener([this] { CreateIndicator(); });
    } else {
        CreateIndicator();
    }
    StartCoroutine(EnableRoutine());
}

void Chest::SetActiveChest(bool value) {
    gameObject->SetActive(value);
}

void Chest::CreateIndicator() {
    // Both quest events lead here, so the flag prevents a second indicator. It stays false if
    // creation returns null, leaving a later call free to try again.
    if (hasIndicator || !UIIndicatorsController::instance)
        return;
    uIIndicator = UIIndicatorsController::instance->CreateNewIndicator(
        UIIndicatorsController::IndicatorType::Chest, gameObject);
    hasIndicator = uIIndicator != nullptr;
}

// A chest that becomes active under the player's feet shows once the player has stepped away.
Routine Chest::EnableRoutine() {
    // The distance is tested before the first wait, so a chest with the player already clear is
    // revealed without delay.
    while (PlayerIsWithin(transform().position(), kPlayerClearance))
        co_await WaitForSeconds(kClearanceCheckSeconds);
    ShowIfSet(chestBody, true);
    ShowIfSet(actionAreaBody, true);
    if (uIIndicator)
        uIIndicator->SetActive(true);
    onActivate.Invoke();
}

void Chest::DropLoot() {
    if (GeneralLootDropController* drops = GeneralLootDropController::instance) {
        // Loot springs from the chest's own position when no drop point is set.
        const Transform& from = dropTransform ? *dropTransform : transform();
        drops->DropLoot(from.position(), dropLootDatas, dropLootSettings, false);
    }
    Haptics::Trigger(Haptics::HapticTypes::Success);
}

void Chest::DeactivateChest() {
    isActivated = false;
    if (uIIndicator)
        uIIndicator->SetActive(false);
    if (WorldChests* worldChests = gameObject->GetComponentInParent<WorldChests>())
        worldChests->OnChestDeactiveted(*this);
}

bool Chest::PlayerIsWithin(const glm::vec3& position, float distance) {
    const PlayerController* player = PlayerController::instance;
    // Without a player the answer is false, so EnableRoutine doesn't wait for one.
    return player && glm::distance(player->transform().position(), position) < distance;
}

/*
 * Collects the hats under the holder at start-up, hides them, and later shows those matching the
 * equipped id.
 */
#include "upgrades/PlayerHatsController.h"

#include "platform/objects/GameObject.h"
#include "upgrades/PlayerHat.h"

void PlayerHatsController::Awake() {
    RegisterInstance();
    playerHats = hatsTransform ? hatsTransform->gameObject->GetComponentsInChildren<PlayerHat>(true)
                               : std::vector<PlayerHat*>{};
    for (PlayerHat* hat : playerHats)
        hat->SetActive(false);
}

// An id that no hat carries hides them all.
void PlayerHatsController::OnHatEquip(int32_t hatID) {
    for (PlayerHat* hat : playerHats)
        hat->SetActive(hat->hatID == hatID);
}

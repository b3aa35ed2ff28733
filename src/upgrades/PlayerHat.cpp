/*
 * Shows or hides the hat by switching its whole object.
 */
#include "upgrades/PlayerHat.h"

#include "platform/objects/GameObject.h"

void PlayerHat::SetActive(bool value) {
    gameObject->SetActive(value);
}

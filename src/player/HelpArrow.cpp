/*
 * Shows or hides the arrow by switching its whole object.
 */
#include "player/HelpArrow.h"

void HelpArrow::SetActive(bool value) {
    gameObject->SetActive(value);
}

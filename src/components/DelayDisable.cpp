/*
 * Start begins the first countdown and OnEnable the later ones; `started` keeps an OnEnable that
 * comes before Start from beginning a second.
 */
#include "components/DelayDisable.h"

void DelayDisable::Start() {
    StartCoroutine(HideLater());
    started = true;
}

void DelayDisable::OnEnable() {
    if (started)
        StartCoroutine(HideLater());
}

Routine DelayDisable::HideLater() {
    co_await WaitForSeconds(delay);
    gameObject->SetActive(false);
}

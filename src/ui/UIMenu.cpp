/*
 * Opens a menu by handing its object to the queue, and closes it with a coroutine that deactivates
 * the object at the end. `state` changes before either starts, so a repeated call does nothing.
 */
#include "ui/UIMenu.h"

#include "platform/animation/Animator.h"
#include "ui/MenusQueueController.h"

void UIMenu::Start() {
    if (anims == nullptr)
        anims = GetComponent<Animator>();
}

void UIMenu::Open() {
    if (state != State::Closed || MenusQueueController::instance == nullptr)
        return;
    state = State::Open;
    MenusQueueController::instance->AddMenu(gameObject);
}

void UIMenu::Close() {
    if (state != State::Open)
        return;
    state = State::Closed;
    if (anims == nullptr)  // closed before its first frame on screen
        anims = GetComponent<Animator>();
    StartCoroutine(CloseRoutine());
}

Routine UIMenu::CloseRoutine() {
    if (anims != nullptr) {
        anims->SetTrigger("Close");
        // Read in the same frame as the trigger, the state could still be the previous animation,
        // already past its end.
        co_await NextFrame();
        while (anims->GetCurrentStateInfo(Animator::kBaseLayer).normalizedTime < 1.0f)
            co_await NextFrame();
    }
    gameObject->SetActive(false);
}

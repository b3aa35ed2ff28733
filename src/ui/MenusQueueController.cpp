/*
 * AddMenu only appends to the queue; the endless coroutine begun in Start takes menus from it,
 * shows one and waits until it is no longer active.
 */
#include "ui/MenusQueueController.h"

#include "ui/UIMenu.h"

void MenusQueueController::Awake() {
    RegisterInstance();
}

void MenusQueueController::Start() {
    StartCoroutine(QueueRoutine());
}

void MenusQueueController::AddMenu(GameObject* obj) {
    queue.emplace_back(obj);
}

UIMenu* MenusQueueController::ShownMenu() const {
    GameObject* menu = lastMenu.get();
    return menu != nullptr && menu->activeInHierarchy() ? menu->GetComponent<UIMenu>() : nullptr;
}

Routine MenusQueueController::QueueRoutine() {
    while (true) {
        if (!ShowNextMenu()) {
            co_await NextFrame();
            continue;
        }
        // The wait also ends once lastMenu no longer refers to an object.
        while (lastMenu && lastMenu->activeInHierarchy())
            co_await NextFrame();
    }
}

bool MenusQueueController::ShowNextMenu() {
    while (!queue.empty()) {
        GameObject* menu = queue.front().get();
        queue.pop_front();
        lastMenu = menu;
        if (menu == nullptr)
            continue;
        menu->SetActive(true);
        // SetActive alone does not make a menu active under a hidden parent, and waiting on it
        // would not hold the queue.
        if (menu->activeInHierarchy())
            return true;
    }
    return false;
}

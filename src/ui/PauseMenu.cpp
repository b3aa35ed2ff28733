#include "ui/PauseMenu.h"

#include "components/ScalePunch.h"
#include "platform/application/Application.h"
#include "platform/objects/GameObject.h"
#include "platform/time/Time.h"
#include "ui/GameSounds.h"
#include "ui/MenusQueueController.h"
#include "ui/UIMenu.h"
#include "upgrades/UpgradeUIController.h"
#include "upgrades/UpgradeUIInstance.h"

void PauseMenu::Awake() {
    RegisterInstance();
}

// The queue decides when the panel shows, so the clock follows the panel rather than the requests:
// it stops in the frame the panel appears and runs again in the frame it goes.
void PauseMenu::LateUpdate() {
    FollowPanel();
}

void PauseMenu::FollowPanel() {
    const bool shown = panel != nullptr && panel->activeInHierarchy();
    if (shown == clockStopped_)
        return;
    clockStopped_ = shown;
    if (shown) {
        timeScaleBefore_ = Time::timeScale;
        Time::timeScale = 0.0f;
        if (panelPop != nullptr)
            panelPop->Punch(kPopStrength);
    } else {
        Time::timeScale = timeScaleBefore_;
    }
}

// A menu that goes while shown (the scene reloads under it) gives the clock back.
void PauseMenu::OnDestroy() {
    if (clockStopped_)
        Time::timeScale = timeScaleBefore_;
}

void PauseMenu::OnBack() {
    GameSounds::Play(GameSounds::Sound::Button);
    if (CloseShopPanel())
        return;
    UIMenu* shown = MenusQueueController::instance ? MenusQueueController::instance->ShownMenu() : nullptr;
    if (shown != nullptr)
        shown->Close();
    else if (instance != nullptr)
        instance->Open();
}

bool PauseMenu::CloseShopPanel() {
    UpgradeUIController* shops = UpgradeUIController::instance;
    const UpgradeUIInstance* opener = shops ? shops->currUIInstance.get() : nullptr;
    if (!shops || !shops->isActive || !opener)
        return false;
    shops->SetActiveUI(opener->upgradeUIType, false);
    return true;
}

void PauseMenu::Open() {
    if (menu != nullptr)
        menu->Open();
}

void PauseMenu::Close() {
    if (menu != nullptr)
        menu->Close();
}

void PauseMenu::Quit() {
    Application::Quit();
}

bool PauseMenu::isOpen() const {
    return menu != nullptr && menu->state == UIMenu::State::Open;
}

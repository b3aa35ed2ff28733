/*
 * Keeps a world's chests coming back: a saved timer counts up while a chest is free, and each full
 * `respawnTime` activates a random free one. CheckForSpawn is the centre of it: start-up, the end
 * of a countdown, a return to the game and a chest emptied while all were active lead there, and
 * it either starts the next countdown or marks the world full. The active chests are saved as a
 * list of indices, rewritten at each change.
 */
#include "world/WorldChests.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

#include "core/DeltaTimeController.h"
#include "core/World.h"
#include "core/WorldsController.h"
#include "platform/math/Random.h"
#include "platform/store/PreferenceStore.h"
#include "world/Chest.h"
#include "world/Room.h"

namespace {

// The chest index one part of the saved list names, or nothing for a part that is no index (never
// written by the game: the list is damaged).
std::optional<size_t> ChestIndex(const std::string& part, size_t chestCount) {
    size_t index = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), index);
    // The whole part must be a number below the chest count: with 3 chests "2" is accepted, while
    // "3", "2x" and an empty part are refused.
    if (error != std::errc() || end != part.data() + part.size() || index >= chestCount)
        return std::nullopt;
    return index;
}

}  // namespace

void WorldChests::Init() {
    if (deltaTimeController)
        deltaTimeController->Init();
    WriteChests();
    // Everything is hidden first, then LoadChests brings back the saved ones; the free chests can
    // be counted only after that.
    SetActiveAllChests(false);
    LoadChests();
    SetTimerOnStart();
    CheckForSpawn();
    if (deltaTimeController)
        deltaTimeController->onAfterLostFocus.Subscribe([this] { OnAfterLostFocus(); });
}

void WorldChests::WriteChests() {
    // The order found here gives each chest its index in the saved list, so reordering chests in
    // the scene changes which ones an existing save names.
    chests = gameObject->GetComponentsInChildren<Chest>(true);
}

void WorldChests::SetActiveAllChests(bool value) {
    for (Chest* chest : chests)
        chest->SetActiveChest(value);
}

void WorldChests::LoadChests() {
    // The stream holds its own copy of the list, which matters because ActivateChest rewrites the
    // saved key while this loop is still reading.
    std::istringstream parts(PreferenceStore::GetString(SavedChestsKey()));
    std::string part;
    while (std::getline(parts, part, ' ')) {
        if (const auto index = ChestIndex(part, chests.size()))
            ActivateChest(*chests[*index]);
    }
}

void WorldChests::SaveChests() const {
    std::string saved;
    for (size_t index = 0; index < chests.size(); ++index) {
        if (!chests[index]->isActivated)
            continue;
        if (!saved.empty())
            saved += ' ';
        saved += std::to_string(index);
    }
    PreferenceStore::SetString(SavedChestsKey(), saved);
}

// A saved timer that is not a count of seconds (damaged) starts from 0.
void WorldChests::LoadTimer() {
    const double saved = PreferenceStore::GetFloat(TimerKey(), 0.0f);
    timer = std::isfinite(saved) && saved > 0.0 ? saved : 0.0;
}

void WorldChests::SaveTimer() const {
    PreferenceStore::SetFloat(TimerKey(), static_cast<float>(timer));
}

// The time away counts only while a chest is free to become active. A clock set back gives a negative
// time away, which takes the timer back no further than 0.
void WorldChests::SetTimerOnStart() {
    LoadTimer();
    if (GetFreeChestsCount() == 0)
        return;
    const double away = deltaTimeController ? deltaTimeController->deltaTimeAfterPause : 0.0;
    timer = std::max(0.0, timer + away);
    SaveTimer();
}

void WorldChests::CheckForSpawn() {
    // Long absences are paid out in one go: with `respawnTime` 60, a timer of 150 and three free
    // chests, two become active and 30 seconds carry over. With one free chest, one does and the
    // remaining 90 are dropped below.
    while (timer >= respawnTime && GetFreeChestsCount() > 0) {
        timer -= respawnTime;
        SaveTimer();
        isFull = false;
        ActivateRandomChest();
    }
    if (GetFreeChestsCount() > 0) {
        isFull = false;
        StartTimer();
    } else {
        isFull = true;
        timer = 0.0;
        SaveTimer();
    }
}

void WorldChests::StartTimer() {
    // Keeps a single countdown running, since two would advance the same timer twice as fast.
    if (!timerRoutine_.isRunning())
        timerRoutine_ = StartCoroutine(TimerRoutine());
}

Routine WorldChests::TimerRoutine() {
    while (timer < respawnTime) {
        co_await WaitForSeconds(kTimerStep);
        timer += kTimerStep;
        SaveTimer();
    }
    // This routine is still running here, so its handle is cleared first; otherwise StartTimer
    // would take it for a live countdown and not start the next one.
    timerRoutine_ = {};
    CheckForSpawn();
}

void WorldChests::ActivateChest(Chest& chest) {
    chest.ActivateChest();
    SaveChests();
}

void WorldChests::ActivateRandomChest() {
    const std::vector<Chest*> free = FreeChests();
    if (!free.empty())
        ActivateChest(*free[static_cast<size_t>(Random::Range(0, static_cast<int>(free.size())))]);
}

void WorldChests::ActivateChestOnRoomOpen(Room& room) {
    if (!spawnOnRoomOpen)
        return;
    std::vector<Chest*> inRoom;
    std::copy_if(chests.begin(), chests.end(), std::back_inserter(inRoom),
                 [&room](const Chest* chest) { return chest->roomOwner == &room; });
    if (!inRoom.empty())
        ActivateChest(*inRoom[static_cast<size_t>(Random::Range(0, static_cast<int>(inRoom.size())))]);
}

// The chest must have cleared `isActivated` before this call, as both the saved list and the free
// count read it.
void WorldChests::OnChestDeactiveted(Chest&) {
    SaveChests();
    // A full world has no countdown, so one is started here; otherwise the countdown already begun
    // will take in the freed chest.
    if (isFull)
        CheckForSpawn();
}

int32_t WorldChests::GetFreeChestsCount() const {
    return static_cast<int32_t>(std::count_if(chests.begin(), chests.end(), IsFree));
}

std::vector<Chest*> WorldChests::FreeChests() const {
    std::vector<Chest*> free;
    std::copy_if(chests.begin(), chests.end(), std::back_inserter(free), IsFree);
    return free;
}

bool WorldChests::IsFree(const Chest* chest) {
    // A chest without an owner room is never free, so the timer never picks it.
    return chest->roomOwner && chest->roomOwner->isOpen && !chest->isActivated;
}

// A running countdown is not restarted; it reads the timer at each step and goes on from 0.
void WorldChests::ResetTimer() {
    timer = 0.0;
    SaveTimer();
}

// Drops the old countdown before the timer is reloaded and the time away added, then follows the
// same path as start-up.
void WorldChests::OnAfterLostFocus() {
    StopAllCoroutines();
    timerRoutine_ = {};
    SetTimerOnStart();
    CheckForSpawn();
}

// Only the loss of focus is handled here, by halting the countdown; the return comes through
// `onAfterLostFocus`.
void WorldChests::OnApplicationFocus(bool focused) {
    if (focused)
        return;
    StopAllCoroutines();
    timerRoutine_ = {};
}

// The world's name is part of both keys, so differently named worlds keep separate lists and
// timers.
std::string WorldChests::SavedChestsKey() const {
    return "SavedChests " + WorldName();
}

std::string WorldChests::TimerKey() const {
    return "ChestsTimer " + WorldName();
}

std::string WorldChests::WorldName() {
    const World* world =
        WorldsController::instance ? WorldsController::instance->currentWorld.get() : nullptr;
    return world ? world->worldName : std::string();
}

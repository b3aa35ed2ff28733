#pragma once

#include <string>
#include <vector>

#include "platform/objects/Component.h"

class Chest;
class DeltaTimeController;
class Room;

// The chests of a world, as its child objects. A world-wide timer counts seconds, also while the game is
// closed (through the time keeper's time away), and each time it reaches respawnTime one free chest (in
// an open room, not active) becomes active; a room opening activates one of its chests. The active set
// and the timer are saved per world: "SavedChests <worldName>" holds the active chests' indices,
// ascending and separated by spaces, "ChestsTimer <worldName>" the timer's seconds.
class WorldChests : public Component {
  public:
    static constexpr double kTimerStep = 1.0;

    bool spawnOnRoomOpen = true;
    float respawnTime = 60.0f;
    std::vector<Chest*> chests;  // in child order; a chest's index is its saved identity
    DeltaTimeController* deltaTimeController = nullptr;
    double timer = 0.0;
    bool isFull = false;  // no chest was free at the last check, and the timer is stopped

    void Init();
    void ActivateChestOnRoomOpen(Room& room);
    void OnChestDeactiveted(Chest& chest);
    void ActivateChest(Chest& chest);
    void ActivateRandomChest();
    void CheckForSpawn();
    int32_t GetFreeChestsCount() const;
    void LoadChests();
    void SaveChests() const;
    void LoadTimer();
    void SaveTimer() const;
    void SetTimerOnStart();
    void SetActiveAllChests(bool value);
    void WriteChests();
    void ResetTimer();
    void OnAfterLostFocus();
    // Frames may run on while the game is unfocused (a desktop window in the background); the timer then
    // waits, since the time away reaches it when focus returns.
    void OnApplicationFocus(bool focused) override;

    std::string SavedChestsKey() const;
    std::string TimerKey() const;

  private:
    Routine TimerRoutine();
    void StartTimer();
    std::vector<Chest*> FreeChests() const;
    static bool IsFree(const Chest* chest);
    static std::string WorldName();

    RoutineHandle timerRoutine_;
};

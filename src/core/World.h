#pragma once

#include <string>

#include "platform/objects/Component.h"
#include "platform/objects/Notification.h"
#include "platform/objects/WeakRef.h"

class HelpArrows;
class NavigationController;
class Room;
class Rooms;
class WorldChests;
class WorldGlobalSettings;

// One world of the game, on the world's root object: its name (the start of many saved keys), its
// settings and navigation, the help arrows to its shops, and the news that one of its rooms opened.
class World : public Component {
  public:
    WeakRef<HelpArrows> weaponsUpgradeArrows;
    WeakRef<HelpArrows> hatsUpgradeArrows;
    std::string worldName;
    WeakRef<WorldGlobalSettings> worldGlobalSettings;
    WeakRef<NavigationController> navigationController;
    WeakRef<Rooms> rooms;
    WeakRef<WorldChests> worldChests;
    Notification<Room&> onRoomOpen;

    // Sets the world up for play; called once, on the kept world, by the worlds controller.
    void Init();
    void OnRoomOpen(Room& room);
    void SetActiveWeaponsUpgradeHelpArrows(bool value);
    void SetActiveHatsUpgradeHelpArrows(bool value);

  private:
    void SetUpRooms();
    void InitQuests();
    void InitChests();
    static void SetActiveArrows(const WeakRef<HelpArrows>& arrows, bool value);
};

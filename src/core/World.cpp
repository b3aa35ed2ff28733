/*
 * Prepares one world for play and passes on its room and help arrow requests. Init fills the name
 * and settings first, then sets up rooms, quests and chests in that order, and finds the
 * navigation last. Rooms, quests and chests are each optional: a world without them skips that
 * step.
 */
#include "core/World.h"

#include "core/WorldGlobalSettings.h"
#include "player/HelpArrows.h"
#include "player/NavigationController.h"
#include "world/QuestsController.h"
#include "world/Rooms.h"
#include "world/WorldChests.h"

void World::Init() {
    worldName = gameObject->name;
    worldGlobalSettings = GetComponent<WorldGlobalSettings>();
    SetUpRooms();
    InitQuests();
    InitChests();
    navigationController = gameObject->GetComponentInChildren<NavigationController>();
}

void World::OnRoomOpen(Room& room) {
    // Hands the opened room to whoever subscribed to onRoomOpen; the world itself changes nothing.
    onRoomOpen.Invoke(room);
}

void World::SetActiveWeaponsUpgradeHelpArrows(bool value) {
    SetActiveArrows(weaponsUpgradeArrows, value);
}

void World::SetActiveHatsUpgradeHelpArrows(bool value) {
    SetActiveArrows(hatsUpgradeArrows, value);
}

// The room list below the world is collected, each room set up, then every room's openers shown or
// hidden, once every room knows whether it is open.
void World::SetUpRooms() {
    rooms = gameObject->GetComponentInChildren<Rooms>(true);
    if (!rooms)
        return;
    rooms->WriteRooms();
    rooms->InitRooms();
    rooms->UpdateAllOpeners();
}

void World::InitQuests() {
    // Unlike the rooms and chests, the quests controller is not kept in a field.
    if (QuestsController* quests = gameObject->GetComponentInChildren<QuestsController>(true))
        quests->InitQuests();
}

void World::InitChests() {
    worldChests = gameObject->GetComponentInChildren<WorldChests>(true);
    if (worldChests)
        worldChests->Init();
}

void World::SetActiveArrows(const WeakRef<HelpArrows>& arrows, bool value) {
    // A world without such a shop leaves the reference empty, and the request is ignored.
    if (arrows)
        arrows->SetActiveArrows(value);
}

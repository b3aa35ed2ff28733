#pragma once

#include <vector>

#include "loot/DropLootData.h"
#include "loot/DropLootSettings.h"
#include "platform/objects/Component.h"
#include "platform/objects/EventList.h"

class Quest;
class Room;
class UIIndicator;

// A chest in a room of the world. An active chest shows its body and the action area where the player
// opens it; opening drops its loot and makes it inactive until the world's chests activate it again.
class Chest : public Component {
  public:
    // An active chest shows only once the player stands at least this far from it.
    static constexpr float kPlayerClearance = 1.5f;
    static constexpr double kClearanceCheckSeconds = 1.0;

    Transform* dropTransform = nullptr;
    DropLootSettings dropLootSettings;
    std::vector<DropLootData> dropLootDatas;
    Room* roomOwner = nullptr;  // the chest counts only while this room is open
    Quest* reqQuest = nullptr;  // while set and not complete, the chest gets no screen indicator
    EventList<> onActivate;
    GameObject* chestBody = nullptr;
    GameObject* actionAreaBody = nullptr;
    bool isActivated = false;
    UIIndicator* uIIndicator = nullptr;  // the chest's screen-edge arrow, once made
    bool hasIndicator = false;

    void ActivateChest();
    // Shows or hides the whole chest object.
    void SetActiveChest(bool value);
    // Makes the chest's screen-edge indicator, once; visible from its making.
    void CreateIndicator();
    // Scatters the chest's loot; with DeactivateChest, what opening the chest does.
    void DropLoot();
    void DeactivateChest();

  private:
    Routine EnableRoutine();
    static bool PlayerIsWithin(const glm::vec3& position, float distance);
};

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/EventList.h"
#include "player/FollowCameraSettings.h"

class LootDropArea;
class MeshRenderer;

// One room of a world. A closed room is fenced off and shows only its openers (drop areas on its
// threshold); paying one opens it for good: the flag is saved, its content and floor show, its fences
// go and its fixed pieces drop in one after another.
class Room : public Component {
  public:
    // One way to open the room: a drop area that becomes available once `reqRoom` is open.
    class OpenerData {
      public:
        int32_t id = 0;
        GameObject* openerObject = nullptr;
        LootDropArea* lootDropArea = nullptr;
        Room* reqRoom = nullptr;
    };

    // Two pieces closer in height than this count as one layer of the drop order.
    static constexpr float kDropLayerHeight = 0.6f;

    bool isOpenOnStart = false;
    GameObject* staticObjects = nullptr;
    GameObject* dynamicObjects = nullptr;
    bool isSafeRoom = false;
    GameObject* floorCollides = nullptr;
    GameObject* borderColliders = nullptr;
    std::vector<OpenerData> openerDatas;
    Transform* roomStartTransform = nullptr;
    int32_t bottomDropsCount = 1;
    bool curstomDropList = false;
    std::vector<Transform*> sortedObjectsToDrop;
    EventList<> onRoomSpawned;
    FollowCameraSettings followCameraSettings;

    std::string roomName;
    int32_t roomNumber = 0;
    bool isOpen = false;

    // The saved flag of this room.
    std::string OpenKey() const { return roomName + "_isOpen"; }

    void Init();
    void OpenRoom();
    void UpdateOpeners();
    void OnRoomSpawnedEvents();
    void RemoveFromRoomDrop(Transform* pieceTransform);
    // Lower layers first, and within a layer the pieces nearest the entry point first.
    void SelectionSort(std::vector<MeshRenderer*>& nums) const;

  private:
    static constexpr float kOpeningShake = 0.25f;

    void SetGroupsActive();
    void CelebrateOpening();
    void BuildDropList();
    void LoadDropAreasData();
    // Compares two pieces by the centres of their world-space bounds.
    // What the drop order compares of a piece: the height of its bounds' centre and that centre's
    // distance from the room's entry point.
    struct DropPlace {
        float height = 0.0f;
        float distance = 0.0f;
    };
    static bool IsBetter(const DropPlace& a, const DropPlace& b);
    glm::vec3 StartPosition() const;
};

#pragma once

#include "scene/QuestSceneBuilder.h"
#include "scene/RoomParts.h"

class Scene;

// Makes a room's exchangers and line exchangers in its DynamicObjects, so that they show and work once
// the room is open.
//   "Exchanger_<i>": the pad where the player stands (an action area whose entry and exit tell the
//   Exchanger) and, behind it, the machine with its hopper, its chute and its sign (source amount and
//   icon, an arrow, result amount and icon). Paid loot arcs from the player into the hopper; results drop
//   out of the chute beside the pad and fly on to the player. A limited exchanger saves its count under
//   <roomName>_exchanger_<i>_limit.
//   "LineExchanger_<i>": a drop area per step (one shown at a time), the rails from the start through the
//   steps' points, the cart that runs along them, and the gain laid at the last point. Its keys start
//   with <roomName>_lineExchanger_<i>_ ("step", "limit"; the steps' paid amounts under "area_<k>").
class ExchangerSceneBuilder {
  public:
    // How far behind the pad the machine stands.
    static constexpr float kMachineDistance = 2.6f;

    static void BuildRoomExchangers(Scene& scene, const RoomParts& room,
                                    const QuestSceneBuilder::QuestsByKey& quests);
};

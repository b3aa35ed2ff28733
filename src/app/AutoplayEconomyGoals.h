#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "loot/LootData.h"

class Chest;
class Exchanger;
class LineExchanger;
class LootContainer;
class LootDropArea;

// What the loot economy offers the autoplay bot: the chests standing open to it, and the exchangers
// and line exchangers that make what the rooms' drop areas ask for beyond what the bag holds.
class AutoplayEconomyGoals {
  public:
    // The active chests of the world being played that are shown and can be opened.
    static std::vector<Chest*> ChestsToOpen();
    static bool CanOpen(const Chest& chest);

    // How much of `kind` the drop areas still ask for beyond what is flying in and in the bag: the
    // largest shortfall of one area.
    static int64_t Shortfall(const std::vector<LootDropArea*>& areas, const LootContainer& bag,
                             LootData::LootType kind);
    // The kinds some area is short of, in the areas' order.
    static std::vector<LootData::LootType> KindsShort(const std::vector<LootDropArea*>& areas,
                                                      const LootContainer& bag);

    // The shown exchangers within `radius` of `from`, not on their limit, that make `kind` and whose
    // price the bag holds; nearest first.
    static std::vector<Exchanger*> ExchangersMaking(LootData::LootType kind, const LootContainer& bag,
                                                    const glm::vec3& from, float radius);
    static bool CanExchange(const Exchanger& exchanger, const LootContainer& bag);
    // The shown step areas of line exchangers within `radius` of `from` that give `kind` and that the
    // bag can pay in full; nearest first.
    static std::vector<LootDropArea*> LineStepsGiving(LootData::LootType kind, const LootContainer& bag,
                                                      const glm::vec3& from, float radius);
    // The line exchanger a drop area is a step of, or null for a room's own drop area.
    static LineExchanger* LineOf(const LootDropArea& area);
};

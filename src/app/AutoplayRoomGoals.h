#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

class BoosRoomSpawner;
class LootContainer;
class LootDropArea;
class WorldFinish;

// What the rooms ask of the autoplay bot: the drop areas showing round it that are still to pay, what
// the bag can give them, and the world's finish.
class AutoplayRoomGoals {
  public:
    // The shown, unfinished drop areas of rooms within `radius` of `from`, nearest first (a line
    // exchanger's steps are not the rooms' to ask).
    static std::vector<LootDropArea*> DropAreasToPay(const glm::vec3& from, float radius);
    // The bag holds all the area still asks for, beyond what is already on its way.
    static bool CanPayInFull(const LootDropArea& area, const LootContainer& bag);
    // The bag holds some of what the area still asks for, or loot is flying into it, or everything has
    // landed and the area is about to complete.
    static bool IsPaying(const LootDropArea& area, const LootContainer& bag);
    // The coins that `areas` still ask for, beyond what is already on its way.
    static uint64_t CoinsStillAsked(const std::vector<LootDropArea*>& areas);
    // The coins the cheapest of `areas` still asks for: the room a player saves up for next.
    static uint64_t CoinsForTheNextRoom(const std::vector<LootDropArea*>& areas);
    // The finish of the world being played once it shows; null before its room opens or without one. It
    // is looked up in the world, not round the character, since a resumed game may start far from it.
    static WorldFinish* ShownFinish();
    // A boss of an open room of the world being played that is not killed yet; null when none is left.
    static BoosRoomSpawner* BossToKill();
};

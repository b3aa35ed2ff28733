#pragma once

#include <functional>
#include <glm/vec3.hpp>

#include "loot/LootData.h"
#include "platform/objects/Component.h"
#include "platform/objects/LayerMask.h"
#include "platform/objects/SingleInstance.h"

class LootContainer;

// The character's pick-up: four times a second it looks for loot around the character and starts the
// pick-up flight of every loot object close enough; the bag grows when a flight arrives.
class PlayerLootCollector : public Component, public SingleInstance<PlayerLootCollector> {
  public:
    // Seconds between two checks, in scaled game time.
    static constexpr double waiter = 0.25;
    // World units the search sphere is swept upwards from the character's position.
    static constexpr float kSweepHeight = 0.5f;

    float collectRadius = 4.0f;  // radius of the search sphere
    LayerMask lootLayerMask = LayerMask::GetMask({"Loot"});
    Transform* collectTransform = nullptr;   // where loot flies to; the character itself when unset
    LootContainer* lootContainer = nullptr;  // the player's bag
    // Whether the player is dead (the player's health); unset reads as alive.
    std::function<bool()> playerIsDead;

    void Awake() override;
    void Start() override;

    Routine CheckRoutine();
    // Starts the pick-up flight of every loot object within its own collect radius of the character.
    void LootCheck();
    // The current position of the point loot flies to.
    glm::vec3 CollectPoint() const;
    // The point loot flies to: collectTransform, or the character itself.
    Transform* CollectTarget() const;

  private:
    void AddToBag(LootData::LootType lootType, int32_t amount);
};

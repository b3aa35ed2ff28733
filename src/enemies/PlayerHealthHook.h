#pragma once

#include <cstdint>

#include "platform/objects/Component.h"
#include "platform/objects/Notification.h"
#include "platform/objects/SingleInstance.h"

// Where an enemy's blow reaches the player, in the shape of the player's health: enemies call
// GetDamage and read isDead and hitTransform. It stands in until the player has a health of its own,
// which then takes these calls; for now a blow only raises onGetDamage and the player never dies.
class PlayerHealthHook : public Component, public SingleInstance<PlayerHealthHook> {
  public:
    bool isDead = false;
    Transform* hitTransform = nullptr;  // where damage numbers of blows start
    Notification<int32_t> onGetDamage;

    void GetDamage(int32_t damage) { onGetDamage.Invoke(damage); }
    static bool IsPlayerDead() { return instance && instance->isDead; }

    void Awake() override { RegisterInstance(); }
};

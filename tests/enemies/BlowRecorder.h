#pragma once

#include <cstdint>
#include <vector>

#include "platform/objects/Component.h"
#include "player/PlayerHealth.h"

// Records every blow the character takes, as the hit points it lost in a frame. The character is given
// hit points enough for any test and no refill, so that each loss is one blow.
class BlowRecorder : public Component {
  public:
    std::vector<int32_t>* blows = nullptr;

    void Start() override {
        health_ = GetComponent<PlayerHealth>();
        health_->startHealth = health_->totalHealth = kPlenty;
        health_->restoreHPDelay = kPlenty;
        health_->ResetHP();
        last_ = health_->currHealth;
    }
    void LateUpdate() override {
        if (health_->currHealth < last_)
            blows->push_back(static_cast<int32_t>(last_ - health_->currHealth + 0.5f));
        last_ = health_->currHealth;
    }

  private:
    static constexpr float kPlenty = 1.0e6f;
    PlayerHealth* health_ = nullptr;
    float last_ = 0.0f;
};

#pragma once

#include "platform/objects/Component.h"

class Enemie;

// An enemy's attack loop, started when the chase brings the player into reach: a wind-up, then attacks
// with a blow at a fixed moment and a pause between them, for as long as the player stays in reach. A
// blow hurts only if the player is still within `hitRadius` at its moment; a hit on the enemy cuts the
// loop and any pending blow.
class EnemieAttack : public Component {
  public:
    Enemie* enemie = nullptr;

    // One blow at the player.
    void TryAttackPlayer();

    void Awake() override;

  private:
    void OnCanAtack();
    void Enemie_onStartGetHit();
    Routine AttackRoutine();
    Routine DoDamageRoutine();
    bool CanStillAttack() const;
    // Seconds of a time given at attack speed 1.
    float Scaled(float seconds) const;
};

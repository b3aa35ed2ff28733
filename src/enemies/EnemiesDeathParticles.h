#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"

class ParticleBurst;

// The death effect that destroyed turrets share.
class EnemiesDeathParticles : public Component, public SingleInstance<EnemiesDeathParticles> {
  public:
    ParticleBurst* turretDeathParticle = nullptr;

    void Awake() override { RegisterInstance(); }
};

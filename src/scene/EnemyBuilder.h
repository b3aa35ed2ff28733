#pragma once

#include "components/CharacterLook.h"
#include "platform/objects/Prefab.h"
#include "scene/EnemyContent.h"

class ParticleBurst;

// Makes the template of an enemy kind: the shared character body in the kind's look, on the navigation
// crowd, shootable, with every enemy component wired as the game expects (a hit's damage goes to the
// health, whose death runs the enemy's death step and asks its room spawner for a replacement).
class EnemyBuilder {
  public:
    static constexpr const char* kHitState = "Hit";

    // `deathParticles` plays where an enemy of the kind dies; it stands outside every enemy.
    static Prefab Template(const EnemyKindContent& kind, ParticleBurst* deathParticles);
    // The body of a build: small and large ones differ in size, armoured ones in bulk and a heavy steel
    // outline, bosses in all three, with a red outline.
    static CharacterLook Look(const EnemyLookContent& look);
};

#pragma once

#include "components/CharacterLook.h"

class AimRig;
class Animator;
class CharacterRig;
class GameObject;
class Scene;
class Transform;

// Builds the body every character shares (the player, enemies, turrets), in two steps so that each
// builder adds its own wiring around them: the physical character, then its animation and pose.
class CharacterBuilder {
  public:
    struct Parts {
        GameObject* root = nullptr;
        Transform* body = nullptr;          // turns to face where the character goes or aims
        Transform* bulletTarget = nullptr;  // where shots at the character aim
        Animator* anims = nullptr;
        AimRig* gunAimingRig = nullptr;
        AimRig* riffleHoldRig = nullptr;
        AimRig* riffleAimingRig = nullptr;
        CharacterRig* rig = nullptr;
    };

    // The root object `name` on the named layer with an upright capsule and blob shadow sized by the
    // look, its turning "Body" and its "BulletTarget". It has no rigid body: the player's walks by
    // physics, enemies are moved by the navigation crowd.
    static Parts BuildBody(Scene& scene, const char* name, const char* layer, const CharacterLook& look);
    // The animator running CharacterStateMachine, the aim rigs (weight 0 until aimed) under "AimRigs",
    // and the posed shapes of the look under the body.
    static void AddAnimation(Parts& parts, const CharacterLook& look);
};

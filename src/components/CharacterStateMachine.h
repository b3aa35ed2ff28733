#pragma once

class Animator;

// The state machine every character's animator runs (the player's, enemies', turrets'), and the names of
// its parameters, layers and states that the feeding controllers and the pose (CharacterRig) share.
class CharacterStateMachine {
  public:
    static constexpr const char* kWalkTime = "WalkTime";
    static constexpr const char* kSideDir = "SideDir";
    static constexpr const char* kForwardDir = "ForwardDir";
    static constexpr int kRiffleHoldLayer = 1;
    static constexpr int kRiffleAimLayer = 2;
    static constexpr int kGunAimLayer = 3;
    static constexpr int kRiffleFireLayer = 4;
    static constexpr int kFallLayer = 5;
    static constexpr const char* kLocomotionState = "Locomotion";
    static constexpr const char* kGunShootState = "Gun Shoot";
    static constexpr const char* kRiffleShootState = "Firing_Riffle";
    static constexpr const char* kFallingState = "Falling";

    // Adds the layers and states to an animator that has only its base layer: a looping locomotion
    // state, holding and aiming poses, shots that play once and fall back to aiming, and the fall of
    // the world finish on a layer that is always weighed in.
    static void Define(Animator& anims);
};

/*
 * Builds the shared state machine: looping poses, and states played once, of which the shots get a
 * transition back to their layer's aiming pose.
 */
#include "components/CharacterStateMachine.h"

#include "platform/animation/Animator.h"

namespace {

Animator::State Looping(const char* name) {
    Animator::State state;
    state.name = name;
    return state;
}

Animator::State PlayedOnce(const char* name, float length) {
    Animator::State state = Looping(name);
    state.length = length;
    state.loop = false;
    return state;
}

// The exit time is a fraction of the state's length, so the fade back starts once the shot has
// played through.
Animator::Transition BackWhenPlayed(const char* from, const char* to, float fadeSeconds) {
    Animator::Transition transition;
    transition.from = from;
    transition.to = to;
    transition.duration = fadeSeconds;
    transition.exitTime = 1.0f;
    return transition;
}

}  // namespace

// The order of the AddLayer calls must match the layer constants in the header (RiffleHold 1 up to
// Fall 5), because CharacterRig reads the layers by those numbers.
void CharacterStateMachine::Define(Animator& anims) {
    anims.AddState(Animator::kBaseLayer, Looping(kLocomotionState));
    anims.AddState(anims.AddLayer("RiffleHold"), Looping("Hold"));
    anims.AddState(anims.AddLayer("RiffleAim"), Looping("Aim"));
    const int gunAim = anims.AddLayer("GunAim");
    anims.AddState(gunAim, Looping("Aim"));
    anims.AddState(gunAim, PlayedOnce(kGunShootState, 0.25f));
    anims.AddTransition(gunAim, BackWhenPlayed(kGunShootState, "Aim", 0.1f));
    const int riffleFire = anims.AddLayer("RiffleFire");
    anims.AddState(riffleFire, Looping("Aim"));
    anims.AddState(riffleFire, PlayedOnce(kRiffleShootState, 0.15f));
    anims.AddTransition(riffleFire, BackWhenPlayed(kRiffleShootState, "Aim", 0.05f));
    // At a constant weight of 1 the state alone decides: CharacterRig raises the arms by how far
    // Falling is blended in, and Empty adds nothing.
    const int fall = anims.AddLayer("Fall", 1.0f);
    anims.AddState(fall, Looping("Empty"));
    anims.AddState(fall, PlayedOnce(kFallingState, 1.0f));
}

#pragma once

#include "player/FollowCameraSettings.h"

class GameObject;
class Scene;

// Makes the player's part of the scene: the character (the shared body of CharacterBuilder in the player's
// look, with the movement and animation controllers and the once-per-frame physics step), the main camera
// with its camera brain, the follow camera, the camera menu controller, and the joystick with the play-field
// touch area on an interface canvas, and the room parts of the character (saved position, room checks, paying
// into drop areas) with the room drop controller.
class PlayerBuilder {
  public:
    static void Build(Scene& scene);
    // Ties the fighting, once built, to the character's health: a dead character is neither aimed from
    // nor shot at, and the bullets that hit it take its hit points.
    static void LinkHealthToCombat(GameObject& player);
    // How the follow camera frames the character: the start framing, and every room's unless it has its own.
    static FollowCameraSettings Framing();
};

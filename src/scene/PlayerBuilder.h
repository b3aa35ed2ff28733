#pragma once

class Scene;

// Makes the player's part of the scene: the character (body shapes, animator, aim rigs, movement and
// animation controllers, and the once-per-frame physics step), the main camera with its camera brain, the
// follow camera, the camera menu controller, and the joystick with the play-field touch area on an interface
// canvas.
class PlayerBuilder {
  public:
    static void Build(Scene& scene);
};

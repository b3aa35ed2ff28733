#pragma once

class GameObject;
class Scene;

// Makes what the game's feedback plays through: the "Feedback" object with FeedbackEffects, its pools of
// particle bursts and "+N" pop-ups, and the banner near the top of the interface canvas `canvas`.
class FeedbackSceneBuilder {
  public:
    static constexpr int kBurstCount = 8;
    static constexpr int kPopUpCount = 6;

    static void Build(Scene& scene, GameObject& canvas);
};

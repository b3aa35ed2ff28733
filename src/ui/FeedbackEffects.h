#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"

class Banner;
class ParticleBurst;
class PopUpText;

// The one way game code shows that something happened: particle bursts, "+N" pop-ups, the banner and
// the camera shake. Each call is a static that does nothing without a FeedbackEffects in the scene
// (tests of single parts). Bursts and pop-ups come from small pools made by the scene builder and are
// reused oldest first, so a flood of events never makes objects.
class FeedbackEffects : public Component, public SingleInstance<FeedbackEffects> {
  public:
    // Confetti: a room opened, a world finished. Sparkle: a drop area paid in full.
    enum class BurstStyle { Confetti, Sparkle };

    std::vector<ParticleBurst*> bursts;
    std::vector<PopUpText*> popUps;
    Banner* banner = nullptr;

    static void Burst(BurstStyle style, glm::vec3 position);
    // "+amount" rising from `position`; pop-ups of one `key` close together count up in one number.
    static void PopUp(int32_t key, glm::vec3 position, int64_t amount, glm::vec4 colour);
    static void ShowBanner(const std::string& text);
    // Jolts the camera by up to `strength` units (0.15 a small moment, 0.4 a big one).
    static void Shake(float strength);

    void Awake() override;

  private:
    void PlayBurst(BurstStyle style, glm::vec3 position);
    void ShowPopUp(int32_t key, glm::vec3 position, int64_t amount, glm::vec4 colour);
    PopUpText* PopUpFor(int32_t key);

    size_t nextBurst_ = 0;
    size_t nextPopUp_ = 0;
};

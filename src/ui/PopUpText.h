#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/objects/Component.h"

class TextLabel;

// A "+N" number in the world: it rises from where it was shown and fades out. Show() again while it
// is up adds to the number it counts, so a quick run of pick-ups reads as one growing number.
class PopUpText : public Component {
  public:
    static constexpr float kRiseUnits = 1.2f;
    static constexpr float kSeconds = 0.9f;

    TextLabel* label = nullptr;
    // What the shown number counts (a loot kind, say); -1 when nothing is shown.
    int32_t key = -1;
    int64_t count = 0;

    // Shows "+amount" at `position`, or adds `amount` to the number if `key` is already up here.
    void Show(int32_t countedKey, glm::vec3 position, int64_t amount, glm::vec4 colour);
    bool isShowing() const { return key >= 0; }

    void OnDisable() override;

  private:
    Routine RiseRoutine(glm::vec3 from, glm::vec4 colour);
};

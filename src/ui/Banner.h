#pragma once

#include <string>

#include "platform/objects/Component.h"

class CanvasGroup;
class ScalePunch;
class TextLabel;

// A short line across the top of the screen for big moments ("Room open!", "World complete!"): it
// pops in, holds for `holdSeconds` of unscaled time and fades out. A new Show replaces the line shown.
class Banner : public Component {
  public:
    static constexpr float kFadeSeconds = 0.35f;

    TextLabel* label = nullptr;
    CanvasGroup* group = nullptr;
    ScalePunch* punch = nullptr;
    float holdSeconds = 1.6f;

    void Show(const std::string& text);
    bool isShowing() const { return showing_; }
    const std::string& text() const;

    void Awake() override;

  private:
    Routine ShowRoutine();
    void SetAlpha(float alpha);

    bool showing_ = false;
};

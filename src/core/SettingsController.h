#pragma once

#include <string>

#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"

class UIImage;

// The sound and vibration switches of the settings menu, saved as "isSoundEnabled" and "isVibroEnabled"
// (1 on; missing reads as on; anything else but 1 reads as off). Sound off pauses every sound of the
// game. Each switch shows one of two pictures on its button.
class SettingsController : public Component, public SingleInstance<SettingsController> {
  public:
    static constexpr const char* kSoundKey = "isSoundEnabled";
    static constexpr const char* kVibroKey = "isVibroEnabled";

    UIImage* soundButtonImage = nullptr;
    std::string aSoundSprite;  // the sound switch's picture when on
    std::string dSoundSprite;  // and when off
    bool isSoundEnabled = true;
    UIImage* vibroButtonImage = nullptr;
    std::string aVibroSprite;
    std::string dVibroSprite;
    bool isVibroEnabled = true;

    void Awake() override;
    void Start() override;

    void SwitchSoundSettings();
    void SwitchVibroSettings();

  private:
    void ApplySound() const;
    void RefreshPictures() const;
};

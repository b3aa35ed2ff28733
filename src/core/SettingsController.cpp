/*
 * Keeps the two switches in step with the store, the audio listener and the button pictures. Start
 * loads both fields from the store and applies them; after that a switch flips its field, saves it
 * and shows the result, without reading the store again.
 */
#include "core/SettingsController.h"

#include "platform/audio/AudioListener.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/UIImage.h"

namespace {

bool ReadSwitch(const char* key) {
    return PreferenceStore::GetInt(key, 1) == 1;
}

void SaveSwitch(const char* key, bool on) {
    PreferenceStore::SetInt(key, on ? 1 : 0);
}

void ShowPicture(UIImage* image, bool on, const std::string& onSprite, const std::string& offSprite) {
    // A switch without a button image still works; only its picture is skipped.
    if (image != nullptr)
        image->sprite = on ? onSprite : offSprite;
}

}  // namespace

void SettingsController::Awake() {
    RegisterInstance();
}

void SettingsController::Start() {
    isSoundEnabled = ReadSwitch(kSoundKey);
    isVibroEnabled = ReadSwitch(kVibroKey);
    ApplySound();
    RefreshPictures();
}

void SettingsController::SwitchSoundSettings() {
    isSoundEnabled = !isSoundEnabled;
    SaveSwitch(kSoundKey, isSoundEnabled);
    RefreshPictures();
    ApplySound();
}

void SettingsController::SwitchVibroSettings() {
    isVibroEnabled = !isVibroEnabled;
    SaveSwitch(kVibroKey, isVibroEnabled);
    RefreshPictures();
}

void SettingsController::ApplySound() const {
    // The listener takes the opposite sense: sound on means pause off.
    AudioListener::SetPause(!isSoundEnabled);
}

void SettingsController::RefreshPictures() const {
    ShowPicture(soundButtonImage, isSoundEnabled, aSoundSprite, dSoundSprite);
    ShowPicture(vibroButtonImage, isVibroEnabled, aVibroSprite, dVibroSprite);
}

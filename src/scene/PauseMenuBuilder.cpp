/*
 * Builds the pause menu as a tree of objects on a canvas of its own and the gear button on the HUD
 * that opens it. Every button takes the same path: MakeClickable wires the press to a pop and then
 * to a callback, which reaches PauseMenu or SettingsController through a weak reference. Both of
 * those components sit on the canvas object, while the backdrop under it holds all that is seen
 * and starts inactive. Build has to create a parent before its children, since each helper hangs
 * its object under the one it is given.
 */
#include "scene/PauseMenuBuilder.h"

#include <functional>
#include <string>

#include "components/ScalePunch.h"
#include "core/SettingsController.h"
#include "platform/audio/AudioSource.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "ui/ClickableButton.h"
#include "ui/PauseMenu.h"
#include "ui/UIMenu.h"

namespace {

// Reference units (a 960-unit-high screen).
const glm::vec2 kPanelSize{380.0f, 560.0f};
const glm::vec2 kButtonSize{280.0f, 84.0f};
constexpr float kSwitchIconSize = 56.0f;
// The rows are offsets from the panel's centre, and y grows downwards. The panel reaches from -280
// to 280; the lowest button, Quit, ends at 210 + 42 = 252 and so stays inside. A new row means
// moving the others or making kPanelSize taller.
constexpr float kTitleY = -205.0f;
constexpr float kSoundY = -105.0f;
// Sound and Vibration lie 100 apart and a button is 84 high, which leaves a gap of 16; Resume
// follows 115 further down, so a gap of 31 sets the switches apart from the actions.
constexpr float kVibrationY = -5.0f;
constexpr float kResumeY = 110.0f;
constexpr float kQuitY = 210.0f;
const glm::vec4 kBackdrop{0.1f, 0.08f, 0.16f, 0.55f};
const glm::vec4 kCream{1.0f, 0.98f, 0.93f, 1.0f};
const glm::vec4 kInk{0.27f, 0.2f, 0.36f, 1.0f};
const glm::vec4 kResumeColour{0.45f, 0.82f, 0.5f, 1.0f};
const glm::vec4 kQuitColour{0.98f, 0.55f, 0.45f, 1.0f};
const glm::vec4 kSwitchColour{0.93f, 0.9f, 0.98f, 1.0f};
// The HUD's settings button, in the top right corner beside the bag bars.
constexpr float kSettingsButtonSize = 64.0f;
constexpr float kSettingsIconSize = 44.0f;
constexpr float kHudMargin = 14.0f;
constexpr float kPressPop = 0.12f;

// Gives the panel, the buttons and the gear button one common look. The image is returned so that
// a caller can still change it, as AddSettingsButton does with the corner radius.
UIImage* AddRoundedImage(GameObject& object, glm::vec4 colour) {
    auto* image = object.AddComponent<UIImage>();
    image->shape = UIImage::Shape::RoundedRectangle;
    image->color = colour;
    image->outlineWidth = 3.5f;
    image->outlineColor = kInk;
    image->shadowOffset = {0.0f, 6.0f};
    return image;
}

void AddLabel(GameObject& object, const std::string& text, float size, glm::vec4 colour) {
    auto* label = object.AddComponent<TextLabel>();
    label->text = text;
    label->fontSize = size;
    label->color = colour;
}

// A press of a clickable button clicks and pops it, then does `press`.
ClickableButton* MakeClickable(GameObject& object, std::function<void()> press) {
    // The callback must hold something callable, because the listener calls it untested and an
    // empty std::function throws when called.
    object.AddComponent<UIButton>();
    object.AddComponent<AudioSource>();
    auto* pop = object.AddComponent<ScalePunch>();
    auto* button = object.AddComponent<ClickableButton>();
    button->haptic = true;
    button->hapticType = Haptics::HapticTypes::LightImpact;
    // The pop is held weakly and tested, so a press still does its work if the ScalePunch has
    // gone. It runs before the callback, which may change the menu.
    button->OnClick.AddListener([pop = WeakRef<ScalePunch>(pop), press = std::move(press)] {
        if (pop)
            pop->Punch(kPressPop);
        press();
    });
    return button;
}

// The caption is a child stretched over the whole button, so its text follows the button's size.
// The button object is returned because AddSwitch shifts that caption, found by the name
// "Caption", and adds a picture.
GameObject* AddButton(Scene& scene, GameObject& panel, const char* name, const std::string& text, float y,
                      glm::vec4 colour, std::function<void()> press) {
    GameObject* object = scene.CreateObject(name, &panel);
    object->AddComponent<UIRect>()->Anchor(glm::vec2(0.5f), kButtonSize, {0.0f, y});
    AddRoundedImage(*object, colour);
    GameObject* caption = scene.CreateObject("Caption", object);
    caption->AddComponent<UIRect>()->Stretch();
    AddLabel(*caption, text, 40.0f, kInk);
    MakeClickable(*object, std::move(press));
    return object;
}

// A switch of the settings: the button with its picture, which SettingsController swaps, left of the name.
UIImage* AddSwitch(Scene& scene, GameObject& panel, const char* name, float y, std::function<void()> flip) {
    // The name serves twice, as the object's name and as the text on the button.
    GameObject* button = AddButton(scene, panel, name, name, y, kSwitchColour, std::move(flip));
    // The name moves right of the picture.
    button->transform.Find("Caption")->gameObject->GetComponent<UIRect>()->anchoredPosition.x =
        kSwitchIconSize * 0.5f;
    GameObject* icon = scene.CreateObject("Picture", button);
    auto* rect = icon->AddComponent<UIRect>();
    // Anchored to the middle of the button's left edge and set 56 * 0.75 = 42 units to the right
    // of it.
    rect->Anchor({0.0f, 0.5f}, glm::vec2(kSwitchIconSize), {kSwitchIconSize * 0.75f, 0.0f});
    auto* image = icon->AddComponent<UIImage>();
    image->shape = UIImage::Shape::Sprite;
    image->color = kInk;
    // The picture lies on top of the button and must not catch the presses meant for it.
    image->raycastTarget = false;
    return image;
}

// The controller goes on the canvas object rather than the panel, because the panel is inactive
// while the menu is closed. No sprite is set on the switch images here; the controller gets both
// images together with the four sprite names to choose from.
void AddSettings(Scene& scene, GameObject& canvas, GameObject& panel) {
    auto* settings = canvas.AddComponent<SettingsController>();
    WeakRef<SettingsController> owner(settings);
    settings->aSoundSprite = "sound";
    settings->dSoundSprite = "mute";
    settings->aVibroSprite = "vibration";
    settings->dVibroSprite = "still";
    settings->soundButtonImage = AddSwitch(scene, panel, "Sound", kSoundY, [owner] {
        if (owner)
            owner->SwitchSoundSettings();
    });
    settings->vibroButtonImage = AddSwitch(scene, panel, "Vibration", kVibrationY, [owner] {
        if (owner)
            owner->SwitchVibroSettings();
    });
}

// The rounded gear button on the HUD that opens the menu.
void AddSettingsButton(Scene& scene, GameObject& hud, WeakRef<PauseMenu> menu) {
    GameObject* object = scene.CreateObject("SettingsButton", &hud);
    auto* rect = object->AddComponent<UIRect>();
    // With both anchors and the pivot in the top right corner, the offset {-14, 14} moves the
    // button left and down, leaving the same margin to both screen edges.
    rect->anchorMin = rect->anchorMax = rect->pivot = {1.0f, 0.0f};
    rect->anchoredPosition = {-kHudMargin, kHudMargin};
    rect->sizeDelta = glm::vec2(kSettingsButtonSize);
    // The corner radius is 64 * 0.3 = 19.2 units, and it scales with the button.
    AddRoundedImage(*object, kCream)->cornerRadius = kSettingsButtonSize * 0.3f;
    GameObject* icon = scene.CreateObject("Gear", object);
    icon->AddComponent<UIRect>()->Anchor(glm::vec2(0.5f), glm::vec2(kSettingsIconSize));
    auto* image = icon->AddComponent<UIImage>();
    image->shape = UIImage::Shape::Sprite;
    image->sprite = "gear";
    image->color = kInk;
    image->raycastTarget = false;
    MakeClickable(*object, [menu] {
        if (menu)
            menu->Open();
    });
}

}  // namespace

void PauseMenuBuilder::Build(Scene& scene, GameObject& hud) {
    GameObject* canvasObject = scene.CreateObject("PauseCanvas");
    // The sorting order places this canvas above those with a lower one, so the backdrop can cover
    // the HUD and the joystick.
    canvasObject->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    auto* menu = canvasObject->AddComponent<PauseMenu>();
    WeakRef<PauseMenu> owner(menu);

    GameObject* backdrop = scene.CreateObject("PauseMenu", canvasObject);
    backdrop->AddComponent<UIRect>()->Stretch();
    backdrop->AddComponent<UIImage>()->color = kBackdrop;  // takes every press while the menu shows
    // The menu gets the backdrop, not the smaller cream panel, so showing or hiding it takes the
    // dimming and the press blocking along.
    menu->panel = backdrop;
    menu->menu = backdrop->AddComponent<UIMenu>();

    GameObject* panel = scene.CreateObject("Panel", backdrop);
    panel->AddComponent<UIRect>()->Anchor(glm::vec2(0.5f), kPanelSize);
    AddRoundedImage(*panel, kCream);
    menu->panelPop = panel->AddComponent<ScalePunch>();
    GameObject* title = scene.CreateObject("Title", panel);
    title->AddComponent<UIRect>()->Anchor(glm::vec2(0.5f), {kPanelSize.x, 80.0f}, {0.0f, kTitleY});
    AddLabel(*title, "Paused", 52.0f, kInk);
    AddSettings(scene, *canvasObject, *panel);

    AddButton(scene, *panel, "Resume", "Resume", kResumeY, kResumeColour, [owner] {
        if (owner)
            owner->Resume();
    });
    AddButton(scene, *panel, "Quit", "Quit", kQuitY, kQuitColour, [owner] {
        if (owner)
            owner->Quit();
    });
    // Only the backdrop is switched off, so the canvas object with PauseMenu and
    // SettingsController stays active and the gear button has a live menu to open.
    backdrop->SetActive(false);
    AddSettingsButton(scene, hud, owner);
}

#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/math/AnimationCurve.h"
#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"

class UIImage;
class UIRect;

// The floating joystick: it shows up where the finger goes down, its knob follows the finger within
// `maxRadius`, and it turns the finger's offset into a ground-plane direction and a strength. The arrow
// and WASD keys feed the same two values at the knob's full travel. Distances are interface reference
// units, the screen pixels of a 960-pixel-high screen, so the knob stays under the finger at any size.
class VJHandler : public Component, public SingleInstance<VJHandler> {
  public:
    UIImage* jsContainer = nullptr;  // the background, on this object; found at start-up
    UIImage* joystick = nullptr;     // the knob, on the first child; found at start-up
    UIRect* parent = nullptr;        // the area the background must stay inside
    UIRect* myRectTransform = nullptr;
    glm::vec3 InputDirection{0.0f};  // unit offset: screen right is x, screen up is z
    glm::vec3 InputDistance{0.0f};   // InputDirection times the response curve: the movement input
    AnimationCurve animationCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool isInput = false;
    float maxRadius = 0.0f;
    glm::vec2 mousePos{0.0f};
    bool started = false;

    // Steers with the keys' direction (x right, y up) while no finger is down; zero stops.
    void SetKeyInput(glm::vec2 keys);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

  private:
    UIRect* KnobRect() const;
    void CentreKnob();
    void KeepInsideParent();
    // The pointer's offset from the joystick's centre, screen up as +y.
    glm::vec2 PointerOffset() const;
    void ClearInput();
};

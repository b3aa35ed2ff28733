#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "platform/ui/UIRect.h"

class FloatingBar;
class GameObject;
class Scene;
class TextLabel;
class UIButton;
class UIImage;

// One object of a canvas as it stands this frame: where it is on screen and what it shows.
struct UIElement {
    const GameObject* object = nullptr;
    UIPlacement placement;
    float alpha = 1.0f;          // the product of the canvas groups above it
    bool blocksRaycasts = true;  // no group above it lets presses through
    const UIImage* image = nullptr;
    const TextLabel* label = nullptr;
    bool hasOwnButton = false;
    // The nearest enabled button at or above the object, which a press on the object goes to, and
    // whether it can fire (its own flag and every group above it are interactable).
    UIButton* button = nullptr;
    bool buttonInteractable = false;

    // Whether the element takes presses that land on its rectangle.
    bool isRaycastTarget() const;
};

// The frame's interface laid out: every canvas of the scene (lowest sortingOrder first, then in scene
// order) walked depth first into elements in drawing order, and the world's floating bars and world
// labels (those that are not under a canvas). Only active objects and enabled components count.
class InterfaceLayout {
  public:
    void Build(Scene& scene);

    const std::vector<UIElement>& elements() const { return elements_; }
    const std::vector<const FloatingBar*>& floatingBars() const { return floatingBars_; }
    const std::vector<const TextLabel*>& worldLabels() const { return worldLabels_; }

    // The top-most element that takes a press at this screen point, or nullptr.
    const UIElement* HitTest(glm::vec2 screen) const;

  private:
    struct Inherited {
        UIPlacement placement;
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
        UIButton* button = nullptr;
        bool buttonInteractable = false;
    };

    void FindCanvasesAndWorldItems(const GameObject& object, std::vector<const GameObject*>& canvases);
    void LayOut(const GameObject& object, Inherited inherited);

    std::vector<UIElement> elements_;
    std::vector<const FloatingBar*> floatingBars_;
    std::vector<const TextLabel*> worldLabels_;
};

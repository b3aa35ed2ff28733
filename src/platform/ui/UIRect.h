#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "platform/objects/Component.h"

// An axis-aligned rectangle: its top-left corner and its size.
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 point) const {
        return size.x > 0.0f && size.y > 0.0f && point.x >= min.x && point.y >= min.y &&
               point.x <= min.x + size.x && point.y <= min.y + size.y;
    }
};

// Where an interface rectangle ended up: `rect` in the element's own frame (reference units) and the
// transform from that frame to screen pixels (the canvas scale and every rotation and scale above).
struct UIPlacement {
    Rect rect;
    glm::mat3 toScreen{1.0f};

    glm::vec2 ToScreen(glm::vec2 local) const;
    glm::vec2 FromScreen(glm::vec2 screen) const;
};

// The rectangle of an interface element inside its parent's rectangle. Coordinates are reference
// units (see Canvas) with y going down, like screen pixels:
//   anchorMin/anchorMax  fractions of the parent's rectangle (0, 0 top-left; 1, 1 bottom-right) that the
//                        element's edges are tied to; equal anchors tie it to one point;
//   sizeDelta            the size added to the span between the anchors (the size, for equal anchors);
//   pivot                the point of the element (fractions of its own size) that anchoredPosition
//                        places and that rotation and scale turn about;
//   anchoredPosition     the pivot's offset from the anchor point (the anchors' span at the pivot).
// `rotation` turns clockwise on screen, in degrees. An object without a UIRect under a canvas takes its
// parent's rectangle. A size that comes out negative counts as zero.
class UIRect : public Component {
  public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};
    float rotation = 0.0f;
    glm::vec2 scale{1.0f};

    // Ties the element to one point of its parent and gives it a fixed size there.
    void Anchor(glm::vec2 anchor, glm::vec2 size, glm::vec2 position = glm::vec2(0.0f));
    // Stretches the element over its parent, inset by `inset` on every side.
    void Stretch(float inset = 0.0f);

    // The element's placement inside `parent`'s.
    UIPlacement Place(const UIPlacement& parent) const;
    // Resolved through the parents up to the canvas (the whole screen in pixels when there is none).
    UIPlacement placement() const;
    // The element's own rectangle: its size is its width and height in reference units.
    Rect rect() const { return placement().rect; }
    // The pivot in screen pixels; setting it moves anchoredPosition so the pivot lands there.
    glm::vec2 position() const;
    void SetPosition(glm::vec2 screen);
    bool ContainsScreenPoint(glm::vec2 screen) const;

    // The placement of any object of the interface: the canvas's root on a canvas, the parent's placement
    // moved by the object's UIRect elsewhere.
    static UIPlacement PlacementOf(const GameObject& object);

    void Inspect(FieldPanel& inspector) override;
};

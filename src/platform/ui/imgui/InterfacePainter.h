#pragma once

#include <imgui.h>

#include "platform/ui/InterfaceLayout.h"
#include "platform/ui/UIGeometry.h"
#include "platform/ui/imgui/RichTextPainter.h"

class Camera;
class FloatingBar;
class InterfaceFonts;
class TextLabel;
class UIImage;

// Draws the laid-out interface into an ImGui draw list: images (shadow, rim, fill), labels, and the
// world's floating bars and world labels at their projections. `imguiPerPixel` converts screen pixels to
// ImGui's coordinates (they differ on high-density screens).
class InterfacePainter {
  public:
    InterfacePainter(ImDrawList& list, const InterfaceFonts& fonts, float imguiPerPixel);

    void Draw(const UIElement& element);
    void Draw(const FloatingBar& bar, const Camera& camera);
    void DrawWorldLabel(const TextLabel& label, const Camera& camera);

  private:
    UIPlacement ForImGui(const UIPlacement& placement) const;
    // Screen placement of a world point: reference units around it, scaled like a canvas, or nothing
    // when the point is behind the camera.
    bool PlaceAtWorldPoint(const glm::vec3& world, const Camera& camera, float scale,
                           UIPlacement& placement) const;
    void DrawImage(const UIImage& image, const UIPlacement& placement, float alpha);
    // The drop shadow and the rim behind a drawn shape.
    void DrawBacking(const UIImage& image, const UIPlacement& placement, float alpha);
    void DrawShape(const UIImage& image, const Polygon& outline, const Rect& rect,
                   const UIPlacement& placement, glm::vec4 color);

    ImDrawList& list_;
    const InterfaceFonts& fonts_;
    float imguiPerPixel_;
    RichTextPainter text_;
};

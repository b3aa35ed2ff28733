#pragma once

#include <imgui.h>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/ui/UIGeometry.h"
#include "platform/ui/UIRect.h"

// Small drawing steps on an ImGui draw list that the interface painters share. Polygons come in an
// element's own frame and are mapped through its placement before drawing, so rotated and scaled
// elements keep crisp, anti-aliased edges.
class ImGuiDrawing {
  public:
    static ImU32 Pack(glm::vec4 color);
    // The placement's size factor (the square root of its area scale) and its turn in radians.
    static float UniformScale(const glm::mat3& toScreen);
    static float Rotation(const glm::mat3& toScreen);
    // Turns the vertices added since `firstVertex` by `radians` about `origin`.
    static void TurnVertices(ImDrawList& list, int firstVertex, glm::vec2 origin, float radians);

    static void FillConvex(ImDrawList& list, const Polygon& local, const UIPlacement& placement,
                           glm::vec4 color);
    // A convex polygon textured with an atlas picture laid over `pictureRect` (the same frame).
    static void FillConvexPicture(ImDrawList& list, const Polygon& local, const Rect& pictureRect,
                                  const UIPlacement& placement, ImVec4 uv, glm::vec4 tint);
    // The whole picture over `box`.
    static void Picture(ImDrawList& list, ImTextureID texture, ImVec4 uv, const Rect& box,
                        const UIPlacement& placement, glm::vec4 tint);
};

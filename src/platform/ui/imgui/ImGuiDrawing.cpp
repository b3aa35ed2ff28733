/*
 * Maps shapes from an element's own frame to ImGui coordinates and adds them to a draw list. Plain
 * fills go through ImGui's convex polygon call, while pictures cut to a polygon are written as raw
 * vertices and indices. Shapes with no visible alpha or too few points add nothing. The matrix
 * helpers give size and turn as plain numbers, for drawing that cannot take a whole matrix.
 */
#include "platform/ui/imgui/ImGuiDrawing.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <vector>

ImU32 ImGuiDrawing::Pack(glm::vec4 color) {
    auto byte = [](float value) {
        // Clamping comes first so that a channel cannot spill into its neighbour when packed; 0.5
        // becomes 127.5 and rounds to 128.
        return static_cast<ImU32>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    return IM_COL32(byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

float ImGuiDrawing::UniformScale(const glm::mat3& toScreen) {
    const float area = toScreen[0][0] * toScreen[1][1] - toScreen[0][1] * toScreen[1][0];
    // The determinant is the area scale, so factors of 2 and 8 give the square root of 16, which
    // is 4. The absolute value keeps mirrored placements valid.
    return std::sqrt(std::abs(area));
}

float ImGuiDrawing::Rotation(const glm::mat3& toScreen) {
    // The first column is where the x axis lands, so its angle is the turn.
    return std::atan2(toScreen[0][1], toScreen[0][0]);
}

void ImGuiDrawing::TurnVertices(ImDrawList& list, int firstVertex, glm::vec2 origin, float radians) {
    if (std::abs(radians) < 1e-4f)
        return;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    for (int i = firstVertex; i < list.VtxBuffer.Size; ++i) {
        ImVec2& position = list.VtxBuffer[i].pos;
        // The offset is copied before `position` is overwritten, because both new coordinates need
        // both old ones.
        const glm::vec2 offset(position.x - origin.x, position.y - origin.y);
        position = ImVec2(origin.x + offset.x * c - offset.y * s, origin.y + offset.x * s + offset.y * c);
    }
}

namespace {

// Screen points in the order ImGui's anti-aliasing needs (clockwise on screen); a mirroring placement
// reverses the order, so it is put back.
std::vector<ImVec2> ToScreen(const Polygon& local, const UIPlacement& placement) {
    std::vector<ImVec2> points;
    points.reserve(local.size());
    for (const glm::vec2& point : local) {
        const glm::vec2 screen = placement.ToScreen(point);
        points.emplace_back(screen.x, screen.y);
    }
    // A negative determinant of the upper 2x2 part means mirroring.
    if (glm::determinant(glm::mat2(placement.toScreen)) < 0.0f)
        std::reverse(points.begin(), points.end());
    return points;
}

}  // namespace

void ImGuiDrawing::FillConvex(ImDrawList& list, const Polygon& local, const UIPlacement& placement,
                              glm::vec4 color) {
    if (local.size() < 3 || color.a <= 0.0f)
        return;
    const std::vector<ImVec2> points = ToScreen(local, placement);
    list.AddConvexPolyFilled(points.data(), static_cast<int>(points.size()), Pack(color));
}

void ImGuiDrawing::FillConvexPicture(ImDrawList& list, const Polygon& local, const Rect& pictureRect,
                                     const UIPlacement& placement, ImVec4 uv, glm::vec4 tint) {
    if (local.size() < 3 || tint.a <= 0.0f || pictureRect.size.x <= 0.0f || pictureRect.size.y <= 0.0f)
        return;
    const int count = static_cast<int>(local.size());
    // Draws with the texture already current on the list, so the caller must have the atlas bound.
    // The reservation has to match the writes below exactly.
    list.PrimReserve((count - 2) * 3, count);
    // Read after PrimReserve, which may restart the index count, and before PrimWriteVtx, which
    // advances it.
    const ImDrawIdx first = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
    const ImU32 packed = Pack(tint);
    for (const glm::vec2& point : local) {
        // A point a quarter of the way across, with u running from 0.5 to 0.6, gets u = 0.525.
        const glm::vec2 along = (point - pictureRect.min) / pictureRect.size;
        const glm::vec2 screen = placement.ToScreen(point);
        list.PrimWriteVtx(ImVec2(screen.x, screen.y),
                          ImVec2(uv.x + (uv.z - uv.x) * along.x, uv.y + (uv.w - uv.y) * along.y), packed);
    }
    // A fan from the first point, valid because the polygon is convex: five points give (0,1,2),
    // (0,2,3), (0,3,4), the nine indices reserved.
    for (int i = 1; i + 1 < count; ++i) {
        list.PrimWriteIdx(first);
        list.PrimWriteIdx(static_cast<ImDrawIdx>(first + i));
        list.PrimWriteIdx(static_cast<ImDrawIdx>(first + i + 1));
    }
}

void ImGuiDrawing::Picture(ImDrawList& list, ImTextureID texture, ImVec4 uv, const Rect& box,
                           const UIPlacement& placement, glm::vec4 tint) {
    if (tint.a <= 0.0f || box.size.x <= 0.0f || box.size.y <= 0.0f)
        return;
    auto corner = [&](glm::vec2 local) {
        const glm::vec2 screen = placement.ToScreen(local);
        return ImVec2(screen.x, screen.y);
    };
    const glm::vec2 a = box.min;
    const glm::vec2 b = box.max();
    // Corners and texture coordinates run in the same order: top left, top right, bottom right,
    // bottom left.
    list.AddImageQuad(texture, corner(a), corner({b.x, a.y}), corner(b), corner({a.x, b.y}),
                      ImVec2(uv.x, uv.y), ImVec2(uv.z, uv.y), ImVec2(uv.z, uv.w), ImVec2(uv.x, uv.w),
                      Pack(tint));
}

#pragma once

#include <imgui.h>

#include <vector>

#include "platform/ui/RichText.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"

class InterfaceFonts;

// Lays rich text out in a rectangle and draws it into an ImGui draw list: lines share a baseline per
// line, pictures sit on the text's middle, and everything turns with the rectangle. Coordinates of
// `placement` map the label's frame (reference units) to ImGui's screen.
class RichTextPainter {
  public:
    RichTextPainter(ImDrawList& list, const InterfaceFonts& fonts) : list_(list), fonts_(fonts) {}

    void Draw(const TextLabel& label, const UIPlacement& placement, float alpha);

  private:
    struct Line {
        std::vector<const RichTextRun*> runs;
        float width = 0.0f;
        float size = 0.0f;
        float ascent = 0.0f;
        float height = 0.0f;
    };

    std::vector<Line> BreakIntoLines(const std::vector<RichTextRun>& runs) const;
    // The font baked nearest the run's size on screen; measuring and drawing both use it.
    ImFont* FontFor(const RichTextRun& run) const;
    float Advance(const RichTextRun& run) const;
    float Ascent(const RichTextRun& run) const;
    void DrawRun(const RichTextRun& run, glm::vec2 baselineStart, const TextLabel& label,
                 const UIPlacement& placement, float alpha);
    void DrawGlyphs(const RichTextRun& run, glm::vec2 topLeft, glm::vec4 color, const UIPlacement& placement);
    void DrawPicture(const RichTextRun& run, glm::vec2 baselineStart, float alpha,
                     const UIPlacement& placement);

    ImDrawList& list_;
    const InterfaceFonts& fonts_;
    float scale_ = 1.0f;  // screen pixels per reference unit of the label being drawn
};

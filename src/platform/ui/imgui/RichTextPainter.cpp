/*
 * Parses a label's text into runs, breaks them into measured lines, then places the lines by the
 * label's alignment and draws their runs from left to right along a shared baseline. Measuring and
 * placing work in the label's reference units, and glyph positions become screen coordinates only
 * when text is added to the draw list. Draw sets scale_ before anything is measured, because the
 * font choice, and through it text widths and ascents, depends on it. Lines hold pointers into the
 * parsed runs, so that vector must stay alive and unchanged until drawing ends.
 */
#include "platform/ui/imgui/RichTextPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/SpriteAtlas.h"
#include "platform/ui/imgui/ImGuiDrawing.h"
#include "platform/ui/imgui/InterfaceFonts.h"

namespace {

constexpr float kLineSpacing = 1.15f;
constexpr float kPictureScale = 1.15f;
constexpr float kPictureGap = 0.1f;
// Where a picture's middle sits above the baseline, as a fraction of the text size.
constexpr float kPictureMiddle = 0.36f;
constexpr int kOutlineSteps = 8;

struct AlignmentFractions {
    float x;
    float y;
};

AlignmentFractions Fractions(TextLabel::Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

}  // namespace

ImFont* RichTextPainter::FontFor(const RichTextRun& run) const {
    return fonts_.ForPixelSize(run.size * scale_);
}

// Width in reference units that the pen moves on by. A picture of size 20 takes 25: 23 for the
// picture itself and 2 for the gap after it.
float RichTextPainter::Advance(const RichTextRun& run) const {
    if (run.kind == RichTextRun::Kind::Sprite)
        return run.size * (kPictureScale + kPictureGap);
    const ImFont* font = FontFor(run);
    return font->CalcTextSizeA(run.size, FLT_MAX, 0.0f, run.text.data(), run.text.data() + run.text.size()).x;
}

// Scales the baked font's ascent to the run's size: an ascent of 24 baked at 32 becomes 12 for a
// run of size 16.
float RichTextPainter::Ascent(const RichTextRun& run) const {
    const ImFont* font = FontFor(run);
    return font->Ascent * run.size / font->FontSize;
}

std::vector<RichTextPainter::Line> RichTextPainter::BreakIntoLines(
    const std::vector<RichTextRun>& runs) const {
    // Starts with one line so that back() is valid from the first run on.
    std::vector<Line> lines(1);
    for (const RichTextRun& run : runs) {
        Line& line = lines.back();
        line.size = std::max(line.size, run.size);
        line.height = line.size * kLineSpacing;
        line.ascent = std::max(line.ascent, Ascent(run));
        // The break has already given its size to the line it ends, so a blank line still has
        // height. Adding a line may move the vector's storage, which makes the reference above
        // unusable from here on.
        if (run.kind == RichTextRun::Kind::LineBreak) {
            lines.emplace_back();
            continue;
        }
        line.runs.push_back(&run);
        line.width += Advance(run);
    }
    return lines;
}

void RichTextPainter::Draw(const TextLabel& label, const UIPlacement& placement, float alpha) {
    const std::vector<RichTextRun> runs =
        RichText::Parse(label.text, {label.fontSize, label.color, label.spriteSheet});
    if (runs.empty() || alpha <= 0.0f)
        return;
    scale_ = ImGuiDrawing::UniformScale(placement.toScreen);
    const std::vector<Line> lines = BreakIntoLines(runs);
    float blockHeight = 0.0f;
    for (const Line& line : lines)
        blockHeight += line.height;
    const AlignmentFractions align = Fractions(label.alignment);
    const Rect& rect = placement.rect;
    // A block 40 high in a rectangle 100 high starts 30 down when centred. A block taller than the
    // rectangle gives a negative offset and sticks out equally at both ends.
    float top = rect.min.y + (rect.size.y - blockHeight) * align.y;
    for (const Line& line : lines) {
        float x = rect.min.x + (rect.size.x - line.width) * align.x;
        // The tallest run's box sits in the middle of the line's height; every run shares its baseline.
        const float baseline = top + (line.height - line.size) * 0.5f + line.ascent;
        for (const RichTextRun* run : line.runs) {
            DrawRun(*run, {x, baseline}, label, placement, alpha);
            x += Advance(*run);
        }
        top += line.height;
    }
}

void RichTextPainter::DrawRun(const RichTextRun& run, glm::vec2 baselineStart, const TextLabel& label,
                              const UIPlacement& placement, float alpha) {
    if (run.kind == RichTextRun::Kind::Sprite) {
        DrawPicture(run, baselineStart, alpha, placement);
        return;
    }
    const glm::vec2 topLeft = baselineStart - glm::vec2(0.0f, Ascent(run));
    // The outline is the same text drawn eight times, 45 degrees apart on a circle of the
    // outline's width. It goes first so that the fill drawn afterwards covers its inside.
    if (label.outlineWidth > 0.0f) {
        glm::vec4 rim = label.outlineColor;
        rim.a *= alpha * run.color.a;
        for (int step = 0; step < kOutlineSteps; ++step) {
            const float angle = 6.2831853f * static_cast<float>(step) / kOutlineSteps;
            const glm::vec2 offset(std::cos(angle) * label.outlineWidth,
                                   std::sin(angle) * label.outlineWidth);
            DrawGlyphs(run, topLeft + offset, rim, placement);
        }
    }
    glm::vec4 color = run.color;
    color.a *= alpha;
    DrawGlyphs(run, topLeft, color, placement);
}

void RichTextPainter::DrawGlyphs(const RichTextRun& run, glm::vec2 topLeft, glm::vec4 color,
                                 const UIPlacement& placement) {
    const float pixels = run.size * scale_;
    if (pixels < 1.0f)
        return;
    const glm::vec2 origin = placement.ToScreen(topLeft);
    // AddText can only lay text out upright, so the vertices it appends from this index on are
    // turned about the text's origin afterwards. Earlier content of the list stays untouched.
    const int firstVertex = list_.VtxBuffer.Size;
    list_.AddText(FontFor(run), pixels, ImVec2(origin.x, origin.y), ImGuiDrawing::Pack(color),
                  run.text.data(), run.text.data() + run.text.size());
    ImGuiDrawing::TurnVertices(list_, firstVertex, origin, ImGuiDrawing::Rotation(placement.toScreen));
}

void RichTextPainter::DrawPicture(const RichTextRun& run, glm::vec2 baselineStart, float alpha,
                                  const UIPlacement& placement) {
    const float size = run.size * kPictureScale;
    // Screen y grows downwards, hence the minus. At size 20 the middle lies 11.5 right of the pen
    // and 7.2 above the baseline.
    const glm::vec2 middle = baselineStart + glm::vec2(size * 0.5f, -run.size * kPictureMiddle);
    const Rect box{middle - size * 0.5f, glm::vec2(size)};
    // Pictures keep their own colours; only the text's opacity carries over.
    const glm::vec4 tint(1.0f, 1.0f, 1.0f, run.color.a * alpha);
    ImGuiDrawing::Picture(list_, fonts_.texture(), fonts_.PictureUv(SpriteAtlas::FindOrCircle(run.sprite)),
                          box, placement, tint);
}

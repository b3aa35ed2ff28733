/*
 * Measures and rasterises text with stb_truetype from a font embedded in the program. The
 * constructor prepares the face and its scale, which Width and Draw then share; both advance glyph
 * by glyph in the same way, without kerning. If the font cannot be loaded, Width gives 0 and Draw
 * plots nothing.
 */
#include "app/ChartFont.h"

#include <cmath>

#include "platform/application/EmbeddedFiles.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

struct ChartFont::Face {
    stbtt_fontinfo info{};
    float scale = 0.0f;
    int ascent = 0;
};

ChartFont::ChartFont(float pixelHeight) : face_(std::make_unique<Face>()), pixelHeight_(pixelHeight) {
    const auto bytes = EmbeddedFiles::Find("fonts/DejaVuSans.ttf");
    const auto* data = bytes ? reinterpret_cast<const unsigned char*>(bytes->data()) : nullptr;
    // stbtt_InitFont keeps the pointer instead of copying the font, so the embedded bytes must
    // outlive the face.
    loaded_ = data && stbtt_InitFont(&face_->info, data, stbtt_GetFontOffsetForIndex(data, 0)) != 0;
    if (!loaded_)
        return;
    face_->scale = stbtt_ScaleForPixelHeight(&face_->info, pixelHeight);
    int descent = 0;
    int lineGap = 0;
    // The ascent comes in unscaled font units and has to be multiplied by scale before use.
    stbtt_GetFontVMetrics(&face_->info, &face_->ascent, &descent, &lineGap);
}

// These are defined here because unique_ptr needs the complete Face to delete it, and the header
// only declares it.
ChartFont::~ChartFont() = default;
ChartFont::ChartFont(ChartFont&&) noexcept = default;
ChartFont& ChartFont::operator=(ChartFont&&) noexcept = default;

int ChartFont::Width(const std::string& text) const {
    if (!loaded_)
        return 0;
    int advance = 0;
    for (char c : text) {
        int glyphAdvance = 0;
        int bearing = 0;
        // Each byte is taken as one code point; the cast keeps bytes above 127 from turning
        // negative where char is signed.
        stbtt_GetCodepointHMetrics(&face_->info, static_cast<unsigned char>(c), &glyphAdvance, &bearing);
        advance += glyphAdvance;
    }
    // The advances are added up in font units and scaled once, then rounded up so the width does
    // not fall short of their sum.
    return static_cast<int>(std::ceil(advance * face_->scale));
}

void ChartFont::Draw(const std::string& text, int left, int top, const Plot& plot) const {
    if (!loaded_)
        return;
    // Glyph offsets are measured from the baseline, so the top edge is moved down by the scaled
    // ascent.
    const int baseline = top + static_cast<int>(std::lround(face_->ascent * face_->scale));
    float pen = static_cast<float>(left);
    for (char c : text) {
        const int codepoint = static_cast<unsigned char>(c);
        int width = 0;
        int height = 0;
        int offsetX = 0;
        int offsetY = 0;
        unsigned char* bitmap = stbtt_GetCodepointBitmap(&face_->info, face_->scale, face_->scale, codepoint,
                                                         &width, &height, &offsetX, &offsetY);
        // A glyph without ink, such as the space, has size 0 and skips the loops, but still moves
        // the pen.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (const uint8_t coverage = bitmap[y * width + x])
                    plot(static_cast<int>(pen) + offsetX + x, baseline + offsetY + y, coverage);
        stbtt_FreeBitmap(bitmap, nullptr);
        int advance = 0;
        int bearing = 0;
        stbtt_GetCodepointHMetrics(&face_->info, codepoint, &advance, &bearing);
        // The pen keeps its fraction, so rounding errors do not add up along the text.
        pen += advance * face_->scale;
    }
}

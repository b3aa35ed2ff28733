/*
 * Draws into a buffer of four bytes per pixel, stored row by row from the top. Line is built from
 * FillRect, and both FillRect and Text put down their pixels through Blend, the one place that
 * writes to the buffer. Clipping and colour mixing there therefore hold for everything drawn.
 */
#include "app/ChartCanvas.h"

#include <algorithm>
#include <cmath>

#include "app/ScreenshotWriter.h"

namespace {
constexpr float kFontPixels = 14.0f;
}

ChartCanvas::ChartCanvas(int width, int height, Colour background)
    : width_(width), height_(height), rgba_(static_cast<size_t>(width) * height * 4), font_(kFontPixels) {
    // The buffer starts as zeros, so a background with alpha below 255 is mixed with black.
    FillRect(0, 0, width - 1, height - 1, background);
}

// The caller must keep x and y inside the picture; only Blend checks them.
ChartCanvas::Colour ChartCanvas::Pixel(int x, int y) const {
    const uint8_t* pixel = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void ChartCanvas::FillRect(int x0, int y0, int x1, int y1, Colour colour) {
    // The corners may come in any order, and the loops are cut to the picture beforehand, so a far
    // too large rectangle costs no extra steps.
    for (int y = std::max(std::min(y0, y1), 0); y <= std::min(std::max(y0, y1), height_ - 1); ++y)
        for (int x = std::max(std::min(x0, x1), 0); x <= std::min(std::max(x0, x1), width_ - 1); ++x)
            Blend(x, y, colour, 255);
}

// Square dabs along the line, one per pixel of its longer extent.
void ChartCanvas::Line(double x0, double y0, double x1, double y1, Colour colour, int thickness) {
    // The added 1 keeps steps above zero, so a line of no length still draws its dab without
    // dividing by zero.
    const int steps = static_cast<int>(std::ceil(std::max(std::abs(x1 - x0), std::abs(y1 - y0)))) + 1;
    // The dab reaches before and after the centre: 1 and 1 for thickness 3, 0 and 1 for thickness
    // 2.
    const int before = (thickness - 1) / 2;
    const int after = thickness / 2;
    for (int step = 0; step <= steps; ++step) {
        const double along = static_cast<double>(step) / steps;
        const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * along));
        const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * along));
        FillRect(x - before, y - before, x + after, y + after, colour);
    }
}

void ChartCanvas::Text(const std::string& text, int x, int top, Colour colour, Align align) {
    const int width = font_.Width(text);
    const int left = align == Align::Left ? x : align == Align::Centre ? x - width / 2 : x - width;
    font_.Draw(text, left, top, [&](int px, int py, uint8_t coverage) { Blend(px, py, colour, coverage); });
}

bool ChartCanvas::WritePng(const std::string& path) const {
    return ScreenshotWriter::WritePng(path, width_, height_, rgba_);
}

void ChartCanvas::Blend(int x, int y, Colour colour, uint8_t coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    uint8_t* pixel = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
    // Alpha and coverage multiply: 128 and 128 give weight 64, so a channel of 200 over 100
    // becomes (200 * 64 + 100 * 191) / 255 = 125.
    const int weight = colour.a * coverage / 255;
    const uint8_t channels[3] = {colour.r, colour.g, colour.b};
    for (int channel = 0; channel < 3; ++channel)
        pixel[channel] =
            static_cast<uint8_t>((channels[channel] * weight + pixel[channel] * (255 - weight)) / 255);
    pixel[3] = 255;
}

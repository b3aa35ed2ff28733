#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/ChartFont.h"

// An RGBA picture the balance charts are drawn into: filled rectangles, lines, text, and a PNG of it.
class ChartCanvas {
  public:
    struct Colour {
        uint8_t r = 0, g = 0, b = 0, a = 255;
    };
    enum class Align { Left, Centre, Right };

    ChartCanvas(int width, int height, Colour background);

    int width() const { return width_; }
    int height() const { return height_; }
    const ChartFont& font() const { return font_; }
    Colour Pixel(int x, int y) const;

    // Both corners included; clipped to the picture.
    void FillRect(int x0, int y0, int x1, int y1, Colour colour);
    // A line `thickness` pixels wide from (x0, y0) to (x1, y1).
    void Line(double x0, double y0, double x1, double y1, Colour colour, int thickness = 1);
    // Text whose top is at `top`, placed at `x` by `align`.
    void Text(const std::string& text, int x, int top, Colour colour, Align align = Align::Left);
    bool WritePng(const std::string& path) const;

  private:
    void Blend(int x, int y, Colour colour, uint8_t coverage);

    int width_;
    int height_;
    std::vector<uint8_t> rgba_;
    ChartFont font_;
};

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/ChartCanvas.h"

// The frame of a chart on a canvas: its title, the plot area with a value axis from 0 up (grid lines
// at round steps), the legend, and the mapping from values to pixels.
class ChartFrame {
  public:
    using Colour = ChartCanvas::Colour;
    static constexpr Colour kInk{40, 40, 48};
    static constexpr Colour kGrid{222, 224, 230};

    // `xMax` and `yMax`: the largest values the axes must show (the value axis rounds up to a step).
    ChartFrame(ChartCanvas& canvas, const std::string& title, const std::string& yLabel, double xMax,
               double yMax);

    double X(double value) const;
    double Y(double value) const;
    int left() const { return left_; }
    int right() const { return right_; }
    int bottom() const { return bottom_; }
    // Round ticks along the horizontal axis, labelled with `unit` under the last one.
    void DrawXAxis(const std::string& unit);
    // A label under the horizontal axis at `x` pixels.
    void Label(const std::string& text, double x);
    void Legend(const std::vector<std::pair<std::string, Colour>>& entries);
    // A round step (1, 2 or 5 times a power of ten) that cuts 0..max into at most `count` parts.
    static double Step(double max, int count);

  private:
    void DrawYAxis(const std::string& yLabel);

    ChartCanvas& canvas_;
    int left_, right_, top_, bottom_;
    double xMax_;
    double yMax_;
    double yStep_;
};

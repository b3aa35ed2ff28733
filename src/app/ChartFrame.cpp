/*
 * Lays out a chart's plot area inside fixed margins and maps values to pixels. The constructor
 * settles the scales and then draws the title and value axis at once, so the canvas needs its
 * background before. The horizontal axis, labels and legend are drawn on request, and callers
 * place their data with X and Y.
 */
#include "app/ChartFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
constexpr int kLeftMargin = 64;
constexpr int kRightMargin = 16;
constexpr int kTopMargin = 40;
constexpr int kBottomMargin = 44;
constexpr int kValueTicks = 6;

// Whole numbers are shown without decimals, others with one: 20 and 2.5.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, value == std::floor(value) ? "%.0f" : "%.1f", value);
    return text;
}
}  // namespace

ChartFrame::ChartFrame(ChartCanvas& canvas, const std::string& title, const std::string& yLabel, double xMax,
                       double yMax)
    : canvas_(canvas),
      left_(kLeftMargin),
      right_(canvas.width() - kRightMargin),
      top_(kTopMargin),
      bottom_(canvas.height() - kBottomMargin),
      xMax_(xMax > 0.0 ? xMax : 1.0),
      yStep_(Step(yMax, kValueTicks)) {
    // Rounds the top up to a full step: 43 gives step 10 and a top of 50. Taking at least one step
    // keeps the range above zero when yMax is 0, since Y divides by it.
    yMax_ = std::max(yStep_, std::ceil(yMax / yStep_) * yStep_);
    canvas_.Text(title, left_, 10, kInk);
    DrawYAxis(yLabel);
}

double ChartFrame::Step(double max, int count) {
    // Written as a negation so that NaN is caught along with zero and negative values.
    if (!(max > 0.0) || !std::isfinite(max))
        return 1.0;
    // For 130 in 6 parts, rough is 21.7 and power 10; 10 and 20 are too small, so the step is 50.
    // For 43, rough is 7.2 and even 5 is too small, which leads to the 10 after the loop.
    const double rough = max / count;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough)
            return factor * power;
    return 10.0 * power;
}

double ChartFrame::X(double value) const {
    return left_ + (right_ - left_) * value / xMax_;
}

double ChartFrame::Y(double value) const {
    // Pixel rows count downwards, so larger values are subtracted from the bottom.
    return bottom_ - (bottom_ - top_) * value / yMax_;
}

void ChartFrame::DrawYAxis(const std::string& yLabel) {
    // The half step of slack makes sure the top line is drawn even if the repeated additions
    // overshoot slightly.
    for (double value = 0.0; value <= yMax_ + yStep_ / 2; value += yStep_) {
        const int y = static_cast<int>(std::lround(Y(value)));
        canvas_.FillRect(left_, y, right_, y, kGrid);
        canvas_.Text(Number(value), left_ - 6, y - canvas_.font().height() / 2, kInk,
                     ChartCanvas::Align::Right);
    }
    // Drawn after the grid, so the axis covers the grid line at 0.
    canvas_.FillRect(left_, top_, left_, bottom_, kInk);
    canvas_.FillRect(left_, bottom_, right_, bottom_, kInk);
    canvas_.Text(yLabel, 6, top_ - canvas_.font().height() - 6, kInk);
}

void ChartFrame::DrawXAxis(const std::string& unit) {
    const double step = Step(xMax_, 8);
    // Unlike the value axis, this one does not end on a step, so the slack is tiny: with xMax 43
    // the ticks stop at 40, and none falls past the plot area.
    for (double value = 0.0; value <= xMax_ + step / 1000; value += step) {
        const int x = static_cast<int>(std::lround(X(value)));
        canvas_.FillRect(x, bottom_, x, bottom_ + 4, kInk);
        Label(Number(value), x);
    }
    canvas_.Text(unit, right_, bottom_ + 24, kInk, ChartCanvas::Align::Right);
}

void ChartFrame::Label(const std::string& text, double x) {
    canvas_.Text(text, static_cast<int>(std::lround(x)), bottom_ + 6, kInk, ChartCanvas::Align::Centre);
}

void ChartFrame::Legend(const std::vector<std::pair<std::string, Colour>>& entries) {
    int x = right_;
    const int top = 12;
    // Works from the right edge leftwards, starting with the last entry, so the entries read in
    // their given order from left to right. Each takes its text, then its colour box, then a gap
    // before the next.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const int width = canvas_.font().Width(entry->first);
        canvas_.Text(entry->first, x, top, kInk, ChartCanvas::Align::Right);
        x -= width + 6;
        canvas_.FillRect(x - 12, top + 2, x - 2, top + 12, entry->second);
        x -= 28;
    }
}

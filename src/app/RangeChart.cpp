/*
 * Draws one bar per series in each category, side by side, on a scale shared by all of them. Draw
 * divides the x axis into slots one unit wide, and DrawSpread paints a single bar at a pixel
 * position.
 */
#include "app/RangeChart.h"

#include <algorithm>

#include "app/ChartFrame.h"

namespace {
constexpr int kWidth = 720;
constexpr int kHeight = 300;

double LargestValue(const std::vector<RangeChart::Series>& series) {
    double largest = 0.0;
    for (const RangeChart::Series& each : series)
        for (const Spread& spread : each.spreads)
            largest = std::max(largest, spread.max);
    return largest;
}

void DrawSpread(ChartCanvas& canvas, const ChartFrame& frame, double x, const Spread& spread,
                ChartCanvas::Colour colour) {
    const int half = 7;
    canvas.Line(x, frame.Y(spread.min), x, frame.Y(spread.max), colour, 3);
    // Integer division makes the caps reach 3 pixels to each side, against 7 for the median, which
    // is drawn last so that it stays on top.
    for (double value : {spread.min, spread.max})
        canvas.Line(x - half / 2, frame.Y(value), x + half / 2, frame.Y(value), colour, 2);
    canvas.Line(x - half, frame.Y(spread.median), x + half, frame.Y(spread.median), colour, 5);
}
}  // namespace

ChartCanvas RangeChart::Draw(const std::string& title, const std::string& yLabel,
                             const std::vector<std::string>& categories, const std::vector<Series>& series) {
    ChartCanvas canvas(kWidth, kHeight, {255, 255, 255});
    // At least 1, so that the x range is not zero when there are no categories.
    const double count = static_cast<double>(std::max<size_t>(categories.size(), 1));
    ChartFrame frame(canvas, title, yLabel, count, LargestValue(series));
    std::vector<std::pair<std::string, ChartCanvas::Colour>> legend;
    for (const Series& each : series)
        legend.emplace_back(each.name, each.colour);
    frame.Legend(legend);
    const double slot = frame.X(1.0) - frame.X(0.0);
    for (size_t category = 0; category < categories.size(); ++category) {
        const double centre = frame.X(category + 0.5);
        frame.Label(categories[category], centre);
        for (size_t index = 0; index < series.size(); ++index) {
            // at() throws if a series has fewer spreads than there are categories.
            const Spread& spread = series[index].spreads.at(category);
            // Spreads the bars evenly around the centre, within the middle 60% of the slot. Two
            // series get -0.25 and 0.25, which in a slot of 100 pixels is 15 to the left and 15 to
            // the right.
            const double offset = (index + 0.5) / series.size() - 0.5;
            if (spread.count > 0)
                DrawSpread(canvas, frame, centre + offset * slot * 0.6, spread, series[index].colour);
        }
    }
    return canvas;
}

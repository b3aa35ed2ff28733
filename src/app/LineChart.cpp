/*
 * Draws each series as stepped lines with square marks on axes shared by all series. Largest fixes
 * the scale, ChartFrame maps values to pixels, and DrawSteps draws one line at a time.
 */
#include "app/LineChart.h"

#include <algorithm>

#include "app/ChartFrame.h"

namespace {
constexpr int kWidth = 720;
constexpr int kHeight = 300;

LineChart::Point Largest(const std::vector<LineChart::Series>& series) {
    // Starting at zero keeps the origin in the range. The two maxima are independent: (2,5) and
    // (4,3) give (4,5). Marks do not widen the range.
    LineChart::Point largest{0.0, 0.0};
    for (const LineChart::Series& each : series)
        for (const auto& line : each.lines)
            for (const auto& [x, y] : line)
                largest = {std::max(largest.first, x), std::max(largest.second, y)};
    return largest;
}

void DrawSteps(ChartCanvas& canvas, const ChartFrame& frame, const std::vector<LineChart::Point>& line,
               ChartCanvas::Colour colour) {
    // Each line starts at the origin. For (10,3) then (20,5) it runs flat at 0 to x = 10, rises to
    // 3, stays there to x = 20 and rises to 5. Points must come in order of x, or the line doubles
    // back.
    LineChart::Point last{0.0, 0.0};
    for (const auto& point : line) {
        canvas.Line(frame.X(last.first), frame.Y(last.second), frame.X(point.first), frame.Y(last.second),
                    colour, 2);
        canvas.Line(frame.X(point.first), frame.Y(last.second), frame.X(point.first), frame.Y(point.second),
                    colour, 2);
        last = point;
    }
}
}  // namespace

ChartCanvas LineChart::Draw(const std::string& title, const std::string& xUnit, const std::string& yLabel,
                            const std::vector<Series>& series) {
    ChartCanvas canvas(kWidth, kHeight, {255, 255, 255});
    const Point largest = Largest(series);
    ChartFrame frame(canvas, title, yLabel, largest.first, largest.second);
    frame.DrawXAxis(xUnit);
    std::vector<std::pair<std::string, ChartCanvas::Colour>> legend;
    for (const Series& each : series) {
        legend.emplace_back(each.name, each.colour);
        ChartCanvas::Colour faint = each.colour;
        faint.a = 150;
        for (const auto& line : each.lines)
            DrawSteps(canvas, frame, line, faint);
        // Marks come after their own series' lines and in the full colour, so they stand out
        // against the translucent lines.
        for (const auto& [x, y] : each.marks)
            canvas.FillRect(static_cast<int>(frame.X(x)) - 3, static_cast<int>(frame.Y(y)) - 3,
                            static_cast<int>(frame.X(x)) + 3, static_cast<int>(frame.Y(y)) + 3, each.colour);
    }
    frame.Legend(legend);
    return canvas;
}

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/ChartCanvas.h"

// Figures over time: each series one line per seed, and marks (purchases) on them.
class LineChart {
  public:
    using Point = std::pair<double, double>;  // (x, y)

    struct Series {
        std::string name;
        ChartCanvas::Colour colour;
        std::vector<std::vector<Point>> lines;  // each drawn as steps: a value holds until the next point
        std::vector<Point> marks;
    };

    static ChartCanvas Draw(const std::string& title, const std::string& xUnit, const std::string& yLabel,
                            const std::vector<Series>& series);
};

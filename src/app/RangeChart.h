#pragma once

#include <string>
#include <vector>

#include "app/ChartCanvas.h"
#include "app/Spread.h"

// Spreads side by side: for each category (a world, a room) one bar per series from the least to the
// greatest value over the seeds, with a wide mark at the median.
class RangeChart {
  public:
    struct Series {
        std::string name;
        ChartCanvas::Colour colour;
        std::vector<Spread> spreads;  // one per category; a spread of no values draws nothing
    };

    static ChartCanvas Draw(const std::string& title, const std::string& yLabel,
                            const std::vector<std::string>& categories, const std::vector<Series>& series);
};

#pragma once

#include <cstddef>
#include <vector>

// The least, middle and greatest of a set of figures (one per seed); the median of an even count is the
// mean of the two middle ones. All zero for no figures.
struct Spread {
    double min = 0.0;
    double median = 0.0;
    double max = 0.0;
    size_t count = 0;

    static Spread Of(std::vector<double> values);
};

/*
 * Sorts its own copy of the figures, then reads the extremes from the ends and the median from the
 * centre.
 */
#include "app/Spread.h"

#include <algorithm>

Spread Spread::Of(std::vector<double> values) {
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    // Four values give middle 2, so the median averages elements 1 and 2.
    const size_t middle = values.size() / 2;
    const double median =
        values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
    return {values.front(), median, values.back(), values.size()};
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "spread.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {

double Percentile(const std::vector<double>& sorted, double fraction)
{
    // Needs a sorted, non-empty vector, as size() - 1 would wrap round at zero. With 30 samples,
    // 0.1 gives position 2.9: sorted[2] plus 0.9 of the way to sorted[3].
    const double position = fraction * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(position));
    // Held at the last index, so that a single sample is its own neighbour.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double weight = position - static_cast<double>(below);
    return sorted[below] + weight * (sorted[above] - sorted[below]);
}

std::string Fixed(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

} // namespace

Spread SpreadOf(std::vector<double> samples)
{
    if (samples.empty())
        throw std::invalid_argument("no samples");
    // Sorts a copy: start_time.cpp still pairs its times by round after calling this.
    std::sort(samples.begin(), samples.end());
    return {Percentile(samples, 0.5), Percentile(samples, 0.1), Percentile(samples, 0.9)};
}

std::string Described(const Spread& spread, int decimals)
{
    return Fixed(spread.median, decimals) + " (" + Fixed(spread.low, decimals) + "\u2013" + Fixed(spread.high, decimals)
        + ")";
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The middle and the spread of repeated measurements of one thing.
struct Spread {
    double median = 0;
    double low = 0;  // 10th percentile
    double high = 0; // 90th percentile
};

// Percentiles interpolated between the two nearest of the sorted samples;
// there must be at least one.
[[nodiscard]] Spread SpreadOf(std::vector<double> samples);

// "1.23 (1.10–1.53)": the median, then the 10th to 90th percentile.
[[nodiscard]] std::string Described(const Spread& spread, int decimals);

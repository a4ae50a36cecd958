// SPDX-License-Identifier: GPL-3.0-or-later
#include "seeded_random_source.h"

SeededRandomSource::SeededRandomSource(std::uint64_t seed)
    : engine_(seed)
{
}

void SeededRandomSource::Reseed()
{
}

int SeededRandomSource::Draw(int bound)
{
    // Both ends of the distribution count, so bound 6 draws 0 to 5; bound must be positive.
    return std::uniform_int_distribution<int>(0, bound - 1)(engine_);
}

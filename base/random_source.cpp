// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/random_source.h"

#include "base/failure.h"

#include <chrono>
#include <cstdint>

RandomSource::~RandomSource() = default;

void RandomSource::CheckBound(int bound)
{
    if (bound < 1)
        throw Failure("Die Obergrenze einer Zufallszahl muss mindestens 1 sein");
}

ClockRandomSource::ClockRandomSource()
{
    Reseed();
}

void ClockRandomSource::Reseed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto nanoseconds = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    // Both halves of the time feed the seed, so no part of it is cut off.
    std::seed_seq seed{static_cast<std::uint32_t>(nanoseconds), static_cast<std::uint32_t>(nanoseconds >> 32U)};
    engine_.seed(seed);
}

int ClockRandomSource::Draw(int bound)
{
    CheckBound(bound);
    std::uniform_int_distribution<int> distribution(0, bound - 1);
    return distribution(engine_);
}

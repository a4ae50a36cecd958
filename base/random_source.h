// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <random>

// A stream of pseudo-random integers that can be started afresh.
class RandomSource {
public:
    virtual ~RandomSource();

    // Starts a new stream from the current time.
    virtual void Reseed() = 0;

    // An integer uniform in 0 to bound - 1; bound must be at least 1.
    [[nodiscard]] virtual int Draw(int bound) = 0;

protected:
    // Throws Failure when bound is below 1.
    static void CheckBound(int bound);
};

// The program's random source: a Mersenne Twister seeded from the clock.
class ClockRandomSource final : public RandomSource {
public:
    ClockRandomSource();

    void Reseed() override;
    [[nodiscard]] int Draw(int bound) override;

private:
    std::mt19937 engine_;
};

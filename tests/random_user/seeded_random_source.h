// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/random_source.h"

#include <cstdint>
#include <random>

// Uniform draws from a seeded engine: the key step draws real keys, and a run
// started with the same seed draws the same ones.
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed);

    // Keeps the engine's sequence, so that a replay draws the same keys.
    void Reseed() override;
    [[nodiscard]] int Draw(int bound) override;

private:
    std::mt19937_64 engine_;
};

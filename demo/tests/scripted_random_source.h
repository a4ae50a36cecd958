// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/random_source.h"

#include <deque>
#include <vector>

// A random source that hands out a fixed list of draws, so that a test
// knows the key the key step chooses.
class ScriptedRandomSource final : public RandomSource {
public:
    void Script(const std::vector<int>& draws);

    void Reseed() override;
    // The next scripted draw; fails (as a step's failure) when none is left
    // or the draw does not lie below the bound.
    [[nodiscard]] int Draw(int bound) override;

    [[nodiscard]] std::size_t Remaining() const;
    [[nodiscard]] int Reseeds() const;

private:
    std::deque<int> draws_;
    int reseeds_ = 0;
};

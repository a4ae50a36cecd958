// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/random_source.h"

#include <cstddef>
#include <vector>

// A random source that hands out a fixed list of draws, from its first one
// after every re-seed, so that each key step draws the key a test chose.
class ScriptedRandomSource final : public RandomSource {
public:
    ScriptedRandomSource() = default;
    explicit ScriptedRandomSource(std::vector<int> draws);

    // Replaces the list; the next draw is its first.
    void Script(std::vector<int> draws);

    void Reseed() override;
    // The next scripted draw; fails (as a step's failure) when none is left
    // or the draw does not lie below the bound.
    [[nodiscard]] int Draw(int bound) override;

    // The draws not yet handed out since the last re-seed or script.
    [[nodiscard]] std::size_t Remaining() const;
    [[nodiscard]] int Reseeds() const;

private:
    std::vector<int> draws_;
    std::size_t next_ = 0;
    int reseeds_ = 0;
};

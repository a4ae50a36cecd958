// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/random_source.h"

#include <cstddef>
#include <vector>

// A random source that gives a fixed list of draws after every re-seed, so
// that every key step draws the same key.
class ScriptedRandomSource final : public RandomSource {
public:
    explicit ScriptedRandomSource(std::vector<int> draws);

    void Reseed() override;
    [[nodiscard]] int Draw(int bound) override;

private:
    std::vector<int> draws_;
    std::size_t next_ = 0;
};

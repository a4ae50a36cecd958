// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/random_source.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The browser's random source: every draw comes from crypto.getRandomValues,
// which needs no seed.
class CryptoRandomSource final : public RandomSource {
public:
    void Reseed() override;
    [[nodiscard]] int Draw(int bound) override;

private:
    // The next random word; they are fetched from the page a few dozen at a
    // time, as one call into the page costs more than the words it brings.
    std::uint32_t NextWord();

    std::array<std::uint32_t, 32> words_{};
    std::size_t used_ = words_.size();
};

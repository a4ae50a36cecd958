// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/random_source.h"

// The browser's random source: every draw comes from crypto.getRandomValues,
// which needs no seed.
class CryptoRandomSource final : public RandomSource {
public:
    void Reseed() override;
    [[nodiscard]] int Draw(int bound) override;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/web/crypto_random_source.h"

#include <emscripten/val.h>

#include <cstdint>
#include <limits>

using emscripten::val;

namespace {

std::uint32_t RandomWord()
{
    val word = val::global("Uint32Array").new_(1);
    val::global("crypto").call<void>("getRandomValues", word);
    return word[0].as<std::uint32_t>();
}

} // namespace

void CryptoRandomSource::Reseed()
{
}

int CryptoRandomSource::Draw(int bound)
{
    CheckBound(bound);
    // Words at or above the last whole multiple of bound are drawn again, so
    // that every value is equally likely.
    const auto range = static_cast<std::uint32_t>(bound);
    const std::uint32_t limit = std::numeric_limits<std::uint32_t>::max() - std::numeric_limits<std::uint32_t>::max() % range;
    std::uint32_t word = RandomWord();
    while (word >= limit) {
        word = RandomWord();
    }
    return static_cast<int>(word % range);
}

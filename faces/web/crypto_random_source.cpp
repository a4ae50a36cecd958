// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/web/crypto_random_source.h"

#include <emscripten/val.h>

#include <cstdint>
#include <limits>

using emscripten::val;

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
    std::uint32_t word = NextWord();
    while (word >= limit) {
        word = NextWord();
    }
    return static_cast<int>(word % range);
}

std::uint32_t CryptoRandomSource::NextWord()
{
    if (used_ == words_.size()) {
        // The browser writes the words straight into the WebAssembly's memory.
        val::global("crypto").call<void>("getRandomValues", val(emscripten::typed_memory_view(words_.size(), words_.data())));
        used_ = 0;
    }
    return words_[used_++];
}

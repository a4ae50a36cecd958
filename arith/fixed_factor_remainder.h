// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <limits>

// residue * factor mod modulus for a fixed factor and modulus, without a
// division: the remainder is read off a precomputed reciprocal of the modulus
// (exact while residue * factor < 2^32, so for factor, residue < modulus <= 2^16).
class FixedFactorRemainder {
public:
    static constexpr std::uint32_t LargestModulus = 1u << 16;

    // Whether a factor and modulus given as signed values are in the exact
    // range: 0 <= factor < modulus <= LargestModulus.
    [[nodiscard]] static constexpr bool Covers(std::int32_t factor, std::int32_t modulus)
    {
        return factor >= 0 && factor < modulus && static_cast<std::uint32_t>(modulus) <= LargestModulus;
    }

    FixedFactorRemainder(std::uint32_t factor, std::uint32_t modulus)
        : scaledFactor_((std::numeric_limits<std::uint64_t>::max() / modulus + 1) * factor)
        , modulus_(modulus)
    {
    }

    [[nodiscard]] std::uint32_t Times(std::uint32_t residue) const
    {
        // The fraction (residue * factor / modulus) in 64 bits; its product
        // with the modulus, taken above bit 64, is the remainder.
        const std::uint64_t fraction = scaledFactor_ * residue;
        const std::uint64_t high = (fraction >> 32) * modulus_;
        const std::uint64_t low = ((fraction & 0xFFFF'FFFFu) * modulus_) >> 32;
        return static_cast<std::uint32_t>((high + low) >> 32);
    }

private:
    std::uint64_t scaledFactor_;
    std::uint64_t modulus_;
};

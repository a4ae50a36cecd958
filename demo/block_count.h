// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "demo/demo_state.h"

#include <cstdint>
#include <span>

// The split, encryption, send and decryption steps each measure the sender's
// chain first; the receiver's steps thus work on the blocks the sender made.
inline void MeasureSenderChain(DemoState& demo)
{
    demo.ChainLength = static_cast<std::int32_t>(demo.SenderChain.size());
}

// The number of two-digit blocks of the chain last measured.
[[nodiscard]] inline std::int32_t BlockCount(const DemoState& demo)
{
    return demo.ChainLength / 2;
}

// The entries of a block table that a walk-through of count blocks uses.
[[nodiscard]] inline std::span<std::int32_t> UsedBlocks(std::array<std::int32_t, MaxBlocks>& table,
                                                        std::int32_t count)
{
    return std::span(table).first(static_cast<std::size_t>(count));
}

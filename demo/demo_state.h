// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The number of entries of each block table: a text of at most 400
// characters gives a chain of at most 800 digits, so at most 400 blocks.
inline constexpr std::size_t MaxBlocks = 400;

// Everything one walk-through computes for a later step. There is one of it
// for the whole run; the steps read and write its fields directly.
struct DemoState {
    std::uint8_t KeyP = 0;
    std::uint8_t KeyQ = 0;
    std::uint8_t KeyE = 0;
    std::int32_t KeyN = 0;
    std::int32_t ChainLength = 0;
    std::string PlainText;
    std::string SenderChain;
    std::string ReceiverChain;
    std::array<std::int32_t, MaxBlocks> Blocks{};
    std::array<std::int32_t, MaxBlocks> CipherBlocks{};
    std::array<std::int32_t, MaxBlocks> PlainBlocks{};
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/page_texts_table.h"

#include <array>
#include <span>

// The texts of the three pages of the walk-through, one table per parent.
[[nodiscard]] std::array<ParentTexts, 6> WalkThroughTexts(const TForm1& form);

// The raised, lowered and coloured pieces of their composed lines.
[[nodiscard]] std::span<const ComposedPiece> WalkThroughPieces();

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/page_texts_table.h"

#include <span>

class TControl;

// Moves each piece of a composed line to its place in the line, measured with
// the widths of the font the line is shown in.
void PlacePieces(TControl& window, std::span<const ComposedPiece> pieces);

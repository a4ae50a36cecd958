// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/page_texts_table.h"

#include <span>

// The background information of the Extra page, in its drawing order.
[[nodiscard]] ParentTexts ExtraPageTexts(const TForm1& form);

// The exponent of the record prime, raised over its line.
[[nodiscard]] std::span<const ComposedPiece> ExtraPagePieces();

// Puts the web address and the e-mail address into the page's two edit boxes.
void FillExtraPageEdits(TForm1& form);

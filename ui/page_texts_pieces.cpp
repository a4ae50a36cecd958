// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/page_texts_pieces.h"

#include "controls/caption_marks.h"
#include "controls/tlabel.h"
#include "ui/form_text.h"

#include <algorithm>
#include <cassert>

namespace {

// How far a raised piece stands above its line and a lowered one below it.
constexpr int PieceShift = 8;

TLabel& LabelNamed(TControl& window, const char* name)
{
    auto* label = dynamic_cast<TLabel*>(window.FindControl(name));
    assert(label != nullptr);
    return *label;
}

// The place of a piece within its line, from the line's top-left corner.
Point PlaceInLine(const ComposedPiece& piece, const TLabel& line, const TLabel& label)
{
    const std::string text = ShowCaption(line.Caption()).text;
    switch (piece.kind) {
    case PieceKind::Word:
        return line.TopLeftOf(text.find(ShowCaption(label.Caption()).text));
    case PieceKind::Lowered: {
        const Point letter = line.TopLeftOf(FormText(piece.after).size());
        return {letter.x, letter.y + PieceShift};
    }
    case PieceKind::Raised:
        break;
    }
    const std::size_t blanksFrom = FormText(piece.after).size();
    std::size_t blanksTo = blanksFrom;
    while (blanksTo < text.size() && text[blanksTo] == ' ')
        ++blanksTo;
    // Right after its base, a pixel apart where the blanks leave room.
    const Point from = line.TopLeftOf(blanksFrom);
    const int spare = line.TopLeftOf(blanksTo).x - from.x - label.Bounds().width;
    return {from.x + std::clamp(spare, 0, 1), from.y - PieceShift};
}

} // namespace

void PlacePieces(TControl& window, std::span<const ComposedPiece> pieces)
{
    for (const ComposedPiece& piece : pieces) {
        const TLabel& line = LabelNamed(window, piece.line);
        TLabel& label = LabelNamed(window, piece.piece);
        const Box lineBox = line.Bounds();
        const Box pieceBox = label.Bounds();
        const Point place = PlaceInLine(piece, line, label);
        label.SetBounds({lineBox.left + place.x, lineBox.top + place.y, pieceBox.width, pieceBox.height});
    }
}

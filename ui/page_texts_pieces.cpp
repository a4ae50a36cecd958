// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/page_texts_pieces.h"

#include "platform/widgets/tlabel.h"
#include "platform/widgets/wrapped_caption.h"

#include <algorithm>
#include <cmath>

namespace {

// How far a raised piece stands above its line and a lowered one below it.
constexpr int PieceShift = 8;

TLabel& LabelNamed(const QWidget& window, const char* name)
{
    auto* label = window.findChild<TLabel*>(QString::fromLatin1(name));
    Q_ASSERT(label != nullptr);
    return *label;
}

// The place of a piece within its line, from the line's top-left corner.
QPoint PlaceInLine(const ComposedPiece& piece, const WrappedCaption& line, const TLabel& label)
{
    switch (piece.kind) {
    case PieceKind::Word:
        return line.TopLeftOf(line.ShownText().indexOf(label.Layout().ShownText()));
    case PieceKind::Lowered:
        return line.TopLeftOf(QString::fromUtf8(piece.after).size()) + QPoint(0, PieceShift);
    case PieceKind::Raised:
        break;
    }
    const QString& text = line.ShownText();
    const qsizetype blanksFrom = QString::fromUtf8(piece.after).size();
    qsizetype blanksTo = blanksFrom;
    while (blanksTo < text.size() && text.at(blanksTo) == u' ')
        ++blanksTo;
    // Right after its base, a pixel apart where the blanks leave room.
    const QPoint from = line.TopLeftOf(blanksFrom);
    const int spare = line.TopLeftOf(blanksTo).x() - from.x() - label.width();
    return from + QPoint(std::clamp(spare, 0, 1), -PieceShift);
}

} // namespace

void PlacePieces(const QWidget& window, std::span<const ComposedPiece> pieces)
{
    for (const ComposedPiece& piece : pieces) {
        const TLabel& line = LabelNamed(window, piece.line);
        TLabel& label = LabelNamed(window, piece.piece);
        label.move(line.pos() + PlaceInLine(piece, line.Layout(), label));
    }
}

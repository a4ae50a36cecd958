// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/page_texts_pieces.h"

#include "platform/widgets/tlabel.h"
#include "platform/widgets/wrapped_caption.h"

#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// How far a raised piece stands above its line and a lowered one below it.
constexpr int PieceShift = 8;

// Where a character of a label's caption is drawn, from the label's top-left
// corner, laid out as the label lays it out.
class CaptionPositions {
public:
    explicit CaptionPositions(const TLabel& label)
        : text_(label.Layout().ShownText())
        , layout_(text_, label.font())
    {
        QTextOption option;
        option.setWrapMode(label.WordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                            : QTextOption::NoWrap);
        layout_.setTextOption(option);
        layout_.beginLayout();
        qreal top = 0;
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            line.setLineWidth(label.contentsRect().width());
            line.setPosition({0, top});
            top += line.height();
        }
        layout_.endLayout();
    }

    [[nodiscard]] const QString& Text() const { return text_; }

    [[nodiscard]] QPoint TopLeftOf(qsizetype index) const
    {
        const int position = static_cast<int>(index);
        const QTextLine line = layout_.lineForTextPosition(position);
        return {static_cast<int>(std::lround(line.cursorToX(position))),
                static_cast<int>(std::lround(line.y()))};
    }

private:
    QString text_;
    QTextLayout layout_;
};

TLabel& LabelNamed(const QWidget& window, const char* name)
{
    auto* label = window.findChild<TLabel*>(QString::fromLatin1(name));
    Q_ASSERT(label != nullptr);
    return *label;
}

// The place of a piece within its line, from the line's top-left corner.
QPoint PlaceInLine(const ComposedPiece& piece, const CaptionPositions& line, const TLabel& label)
{
    switch (piece.kind) {
    case PieceKind::Word:
        return line.TopLeftOf(line.Text().indexOf(label.Layout().ShownText()));
    case PieceKind::Lowered:
        return line.TopLeftOf(QString::fromUtf8(piece.after).size()) + QPoint(0, PieceShift);
    case PieceKind::Raised:
        break;
    }
    const QString& text = line.Text();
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
        label.move(line.pos() + PlaceInLine(piece, CaptionPositions(line), label));
    }
}

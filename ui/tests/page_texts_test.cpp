// SPDX-License-Identifier: GPL-3.0-or-later
// The page texts as they show with the fonts at hand: no text cut or hidden,
// the values fit their lines, the composed lines read as formulas.

#include "label_ink.h"
#include "look_window.h"
#include "faces/qt/tests/control_tree.h"

#include "controls/tapplication.h"
#include "controls/tlabel.h"
#include "controls/tpagecontrol.h"
#include "controls/ttabsheet.h"
#include "faces/qt/qt_application.h"
#include "faces/qt/wrapped_caption.h"
#include "ui/tform1.h"
#include "faces/qt/widget_of.h"

#include <QFontMetrics>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

QString NameOf(const QWidget& widget)
{
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                         : widget.objectName();
}

// The siblings of a label that are shown with it, in drawing order.
QList<QWidget*> ShownSiblings(const QWidget& parent)
{
    QList<QWidget*> siblings;
    for (QObject* child : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && !widget->isHidden())
            siblings.append(widget);
    }
    return siblings;
}

} // namespace

class PageTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextFitsItsBox();
    void noLabelHidesTheTextOfAnother();
    void widestValuesEndBeforeTheirNeighbours_data();
    void widestValuesEndBeforeTheirNeighbours();
    void piecesStandOverTheirBlanks_data();
    void piecesStandOverTheirBlanks();
    void colouredWordsCoverTheirWords_data();
    void colouredWordsCoverTheirWords();

private:
    // Brings each page to the front, where it is laid out as the user sees
    // it, and checks it there.
    void ForEachPageInFront(const std::function<void(const TControl& page)>& check);
    static void CheckNoLabelHidden(const QWidget& parent);

    std::unique_ptr<LookWindow> window_;
};

void PageTextsTest::initTestCase()
{
    window_ = std::make_unique<LookWindow>();
    // Every heading and note as after a walk-through: all of them shown.
    for (TLabel* label : LabelsIn(window_->Form()))
        label->SetVisible(true);
}

// A fixed box shows all lines of its text (and a one-line label its whole
// line); no label reaches out of its parent.
void PageTextsTest::everyTextFitsItsBox()
{
    ForEachPageInFront([](const TControl& page) {
        for (const TLabel* label : LabelsIn(page)) {
            const QSizeF text = WidgetOf(label)->Layout().Size();
            const QString name = NameOf(*WidgetOf(label));
            QVERIFY2(text.height() <= WidgetOf(label)->height(),
                     qPrintable(name + QStringLiteral(": the text needs more lines than the box holds")));
            if (!label->WordWrap())
                QVERIFY2(text.width() <= WidgetOf(label)->width(),
                         qPrintable(name + QStringLiteral(": the line is wider than the box")));
            const QWidget& parent = *WidgetOf(label)->parentWidget();
            QVERIFY2(parent.rect().contains(WidgetOf(label)->geometry()),
                     qPrintable(name + QStringLiteral(" reaches out of its parent: %1 %2 %3 %4 in %5 x %6")
                                    .arg(WidgetOf(label)->x()).arg(WidgetOf(label)->y()).arg(WidgetOf(label)->width())
                                    .arg(WidgetOf(label)->height()).arg(parent.width()).arg(parent.height())));
        }
    });
}

// Where a label or control lies over an earlier label, it covers no ink of
// it, unless it shows the very same text there in another colour.
void PageTextsTest::noLabelHidesTheTextOfAnother()
{
    ForEachPageInFront([](const TControl& page) {
        QSet<QWidget*> parents;
        for (const TLabel* label : LabelsIn(page))
            parents.insert(WidgetOf(label)->parentWidget());
        for (const QWidget* parent : parents)
            CheckNoLabelHidden(*parent);
    });
}

void PageTextsTest::CheckNoLabelHidden(const QWidget& parent)
{
    const QList<QWidget*> siblings = ShownSiblings(parent);
    for (qsizetype lower = 0; lower < siblings.size(); ++lower) {
        TLabel* const label = LabelShownBy(siblings[lower]);
        if (label == nullptr)
            continue;
        const LabelInk ink(*WidgetOf(label));
        const QColor colour = WidgetOf(label)->palette().color(WidgetOf(label)->foregroundRole());
        for (qsizetype upper = lower + 1; upper < siblings.size(); ++upper) {
            QWidget& over = *siblings[upper];
            const QRect covered = (WidgetOf(label)->geometry() & over.geometry()).translated(-WidgetOf(label)->pos());
            if (covered.isEmpty() || !ink.HasInk(covered))
                continue;
            const bool sameText = LabelShownBy(&over) != nullptr
                && ink.SameAs(LabelInk::InColour(over, colour), covered, WidgetOf(label)->pos() - over.pos());
            QVERIFY2(sameText,
                     qPrintable(NameOf(over) + QStringLiteral(" hides text of ") + NameOf(*WidgetOf(label))));
        }
    }
}

void PageTextsTest::ForEachPageInFront(const std::function<void(const TControl& page)>& check)
{
    TPageControl& pageControl = *window_->Form().PageControl1;
    for (int index = 0; index < pageControl.PageCount(); ++index) {
        pageControl.SetActivePage(pageControl.Page(index));
        check(*pageControl.Page(index));
    }
}

void PageTextsTest::widestValuesEndBeforeTheirNeighbours_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("neighbour");
    QTest::newRow("p before q:") << "lblp" << "41" << "Label16";
    QTest::newRow("q before the text on Phi(n)") << "lblq" << "37" << "Label28";
    QTest::newRow("D before (MERKEN!)") << "lblD" << "1127" << "lblMerken";
    QTest::newRow("n before E:") << "lbln" << "1517" << "Label18";
    QTest::newRow("E inside the panel") << "lblE" << "29" << QString();
    QTest::newRow("400 in the count") << "lblzaehler" << "400" << QString();
}

// A value ends before the next text of its line, or inside its box or panel.
void PageTextsTest::widestValuesEndBeforeTheirNeighbours()
{
    QFETCH(QString, label);
    QFETCH(QString, value);
    QFETCH(QString, neighbour);
    TLabel& shown = window_->Label(qPrintable(label));
    const std::string before = shown.Caption();
    shown.SetCaption(value.toStdString());
    const QRect box = WidgetOf(&shown)->geometry();
    const int textEnd = box.x() + static_cast<int>(std::ceil(WidgetOf(&shown)->Layout().Size().width()));
    shown.SetCaption(before);

    QVERIFY2(textEnd <= box.x() + box.width(),
             qPrintable(QStringLiteral("%1 ends at %2, its box at %3").arg(value).arg(textEnd)
                            .arg(box.x() + box.width())));
    if (!neighbour.isEmpty())
        QCOMPARE_LT(box.x() + box.width(), WidgetOf(&window_->Label(qPrintable(neighbour)))->x());
    else
        QVERIFY(WidgetOf(&shown)->parentWidget()->contentsRect().contains(box));
}

void PageTextsTest::piecesStandOverTheirBlanks_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("piece");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("shift");
    constexpr int raised = -8;
    constexpr int lowered = 8;
    QTest::newRow("C = B^E mod n, page 1") << "Label13" << "Label14" << "C = B" << raised;
    QTest::newRow("D = E^-1 mod Phi(n)") << "Label23" << "Label24" << "und dann         D = E" << raised;
    QTest::newRow("C = B^E mod n, page 2") << "Label19" << "Label20" << "Mit E und n :    C = B" << raised;
    QTest::newRow("B = C^D mod n") << "Label21" << "Label22" << "Mit D und n :    B = C" << raised;
    QTest::newRow("2^20 996 011 - 1") << "Label6" << "Label53" << "2" << raised;
    QTest::newRow("B1, page 2") << "Label30" << "Label31" << "B" << lowered;
    QTest::newRow("Bi, page 2") << "Label30" << "Label32" << "B  .. B" << lowered;
    QTest::newRow("C1") << "Label39" << "Label41" << "C" << lowered;
    QTest::newRow("Ci") << "Label39" << "Label40" << "C  .. C" << lowered;
    QTest::newRow("B1, page 3") << "Label43" << "Label44" << "B" << lowered;
    QTest::newRow("Bi, page 3") << "Label43" << "Label45" << "B  .. B" << lowered;
}

// A raised or lowered piece stands 8 pixels off its line, within the run of
// blanks right after the text it belongs to, measured in the line's font;
// a subscript starts right at its letter.
void PageTextsTest::piecesStandOverTheirBlanks()
{
    QFETCH(QString, line);
    QFETCH(QString, piece);
    QFETCH(QString, before);
    QFETCH(int, shift);
    const TLabel& lineLabel = window_->Label(qPrintable(line));
    const TLabel& pieceLabel = window_->Label(qPrintable(piece));
    const QString text = WidgetOf(&lineLabel)->Layout().ShownText();
    QVERIFY(text.startsWith(before));
    qsizetype blanksEnd = before.size();
    while (blanksEnd < text.size() && text.at(blanksEnd) == u' ')
        ++blanksEnd;
    QVERIFY(blanksEnd > before.size());

    const QFontMetrics metrics(WidgetOf(&lineLabel)->font());
    const int blanksLeft = WidgetOf(&lineLabel)->x() + metrics.horizontalAdvance(before);
    const int blanksRight = WidgetOf(&lineLabel)->x() + metrics.horizontalAdvance(text.left(blanksEnd));
    QCOMPARE(WidgetOf(&pieceLabel)->y(), WidgetOf(&lineLabel)->y() + shift);
    QCOMPARE_GE(WidgetOf(&pieceLabel)->x(), blanksLeft);
    QCOMPARE_LE(WidgetOf(&pieceLabel)->x() + WidgetOf(&pieceLabel)->width(), blanksRight);
    if (shift > 0)
        QCOMPARE_LE(WidgetOf(&pieceLabel)->x(), blanksLeft + 1);
}

void PageTextsTest::colouredWordsCoverTheirWords_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("word");
    QTest::newRow("öffentlichen in blue") << "Label2" << "Label8";
    QTest::newRow("privaten in red") << "Label2" << "Label3";
}

// A coloured word lies over the same word of its line, pixel for pixel.
void PageTextsTest::colouredWordsCoverTheirWords()
{
    QFETCH(QString, line);
    QFETCH(QString, word);
    const TLabel& lineLabel = window_->Label(qPrintable(line));
    const TLabel& wordLabel = window_->Label(qPrintable(word));
    QVERIFY(WidgetOf(&wordLabel)->palette().color(WidgetOf(&wordLabel)->foregroundRole())
            != WidgetOf(&lineLabel)->palette().color(WidgetOf(&lineLabel)->foregroundRole()));
    const QRect covered = (WidgetOf(&lineLabel)->geometry() & WidgetOf(&wordLabel)->geometry()).translated(-WidgetOf(&lineLabel)->pos());
    QCOMPARE(covered.size(), WidgetOf(&wordLabel)->size());
    const LabelInk ink(*WidgetOf(&lineLabel));
    QVERIFY(ink.HasInk(covered));
    const LabelInk recoloured =
        LabelInk::InColour(*WidgetOf(&wordLabel), WidgetOf(&lineLabel)->palette().color(WidgetOf(&lineLabel)->foregroundRole()));
    QVERIFY(ink.SameAs(recoloured, covered, WidgetOf(&lineLabel)->pos() - WidgetOf(&wordLabel)->pos()));
}

int main(int argc, char** argv)
{
    TApplication application(MakeQtApplicationFace(argc, argv));
    PageTextsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "page_texts_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "widget_test_main.h"

#include "faces/qt/widget_of.h"
#include "controls/tbutton.h"
#include "controls/tform.h"
#include "controls/tgroupbox.h"
#include "controls/tpagecontrol.h"
#include "controls/ttabsheet.h"

#include <QImage>
#include <QTest>

// Controls that leave out what a repaint does not reach: a repaint of part of
// the window must draw there what a whole paint draws.
class PartialRepaintTest : public QObject {
    Q_OBJECT

private slots:
    void partOfWindowPaintsAsWhole_data();
    void partOfWindowPaintsAsWhole();
};

void PartialRepaintTest::partOfWindowPaintsAsWhole_data()
{
    QTest::addColumn<bool>("inBox");
    QTest::addColumn<QRect>("part");

    // In the group box's coordinates, or else in the page control's.
    QTest::newRow("the button inside the box") << true << QRect(20, 40, 150, 25);
    QTest::newRow("across the caption") << true << QRect(4, 2, 30, 6);
    // The strip reaches from x = -5 to 204 while the box covers 0 to 199, so it takes in both side
    // frames and 5 pixels of the page on either side.
    QTest::newRow("a strip across the box") << true << QRect(-5, 80, 210, 3);
    // This row and the next lie on either side of the frame's inner edge, where being off by one
    // pixel would show.
    QTest::newRow("one pixel on the box's frame") << true << QRect(1, 80, 1, 1);
    QTest::newRow("one pixel inside the box's frame") << true << QRect(2, 80, 1, 1);
    // The box is 140 high, so rows 138 and 139 are its last two.
    QTest::newRow("the box's bottom edge") << true << QRect(50, 138, 20, 2);
    QTest::newRow("a corner of the page's frame") << false << QRect(0, 20, 6, 6);
    QTest::newRow("the inner line of the page's frame") << false << QRect(1, 100, 1, 30);
    QTest::newRow("the whole window") << false << QRect(0, 0, 240, 200);
}

void PartialRepaintTest::partOfWindowPaintsAsWhole()
{
    QFETCH(bool, inBox);
    QFETCH(QRect, part);

    TForm form;
    form.SetClientSize(240, 200);
    QWidget& window = *WidgetOf(&form);
    TPageControl pages(&form);
    pages.SetBounds({0, 0, 240, 200});
    auto* const page = new TTabSheet(&pages);
    page->SetCaption("Seite");
    TGroupBox box(page);
    box.SetCaption(" Schritt 2 ");
    box.SetBounds({10, 10, 200, 140});
    TButton button(&box);
    button.SetCaption("&Teilen");
    button.SetBounds({20, 40, 150, 25});

    QImage whole(window.size(), QImage::Format_ARGB32_Premultiplied);
    window.render(&whole);
    if (inBox) {
        // Only the position is mapped to the window; the size stays. The page control lies at 0, 0
        // of the window, so its rectangles need no mapping.
        part.moveTopLeft(WidgetOf(&box)->mapTo(&window, part.topLeft()));
    }
    QImage partly(window.size(), QImage::Format_ARGB32_Premultiplied);
    // Pixels that no control paints keep this colour and so differ from the whole picture, which
    // reveals a control that leaves out too much.
    partly.fill(Qt::magenta);
    // The offset repeats the part's own corner, because render places the region's top left at the
    // target offset. Without it the part would land at 0, 0 and the copies below would not match.
    window.render(&partly, part.topLeft(), QRegion(part));

    QCOMPARE(partly.copy(part), whole.copy(part));
}

int main(int argc, char** argv)
{
    return RunWidgetTest<PartialRepaintTest>(argc, argv);
}

#include "partial_repaint_test.moc"

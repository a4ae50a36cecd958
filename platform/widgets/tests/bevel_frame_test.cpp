// SPDX-License-Identifier: GPL-3.0-or-later
#include "widget_test_main.h"

#include "platform/widgets/bevel_frame.h"
#include "platform/widgets/page_stack.h"
#include "platform/widgets/tgroupbox.h"
#include "platform/widgets/tpanel.h"
#include "platform/widgets/tstatictext.h"
#include "platform/widgets/wrapped_caption.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QTest>
#include <qdrawutil.h>

#include <cmath>
#include <functional>

namespace {

// Checks frame drawing by painting each frame twice, once by the code under test and once by Qt's
// own functions or widgets, and comparing the images. The first two tests feed tables of sizes,
// styles and painter states through Painted, with DrawWithQt as the reference for DrawWithStrips.
// The other four render whole controls through Rendered and compare them with a Qt widget or a
// hand-built picture. Both helpers start from the Untouched colour, so a pixel that one side
// leaves out shows up as a difference.
enum class FrameKind { Etched, Bevelled, Outline };

// What neither Qt nor the strips paint.
const QColor Untouched(250, 0, 250);

// Names the kind in row names and failure messages, so that a failing case can be told from the
// log.
QString KindName(FrameKind kind)
{
    switch (kind) {
    case FrameKind::Etched: return QStringLiteral("etched");
    case FrameKind::Bevelled: return QStringLiteral("bevelled");
    case FrameKind::Outline: return QStringLiteral("outline");
    }
    return {};
}

// The reference side. Only the bevelled panel uses lineWidth; the other two are fixed at one
// pixel, and the outline also ignores sunken.
void DrawWithQt(QPainter& painter, FrameKind kind, const QRect& rect, const QPalette& palette, bool sunken,
                int lineWidth)
{
    switch (kind) {
    case FrameKind::Etched: qDrawShadeRect(&painter, rect, palette, sunken, 1, 0); break;
    case FrameKind::Bevelled: qDrawShadePanel(&painter, rect, palette, sunken, lineWidth); break;
    case FrameKind::Outline: qDrawPlainRect(&painter, rect, palette.color(QPalette::WindowText), 1); break;
    }
}

// Must pair each kind with the same colours and widths as DrawWithQt, or the comparison would fail
// for reasons outside the strips.
void DrawWithStrips(QPainter& painter, FrameKind kind, const QRect& rect, const QPalette& palette, bool sunken,
                    int lineWidth)
{
    switch (kind) {
    case FrameKind::Etched: DrawEtchedRect(painter, rect, palette, sunken); break;
    case FrameKind::Bevelled: DrawBevelledPanel(painter, rect, palette, sunken, lineWidth); break;
    case FrameKind::Outline: DrawPlainOutline(painter, rect, palette.color(QPalette::WindowText)); break;
    }
}

using Draw = std::function<void(QPainter&)>;

// The frame drawn into an untouched image of the given size, by a painter
// prepared by setUp; below, three rows show a rectangle in the pen and brush
// the painter is left with.
QImage Painted(const QSize& size, qreal devicePixelRatio, const Draw& setUp, const Draw& drawFrame)
{
    // The extra rows are added before scaling: 100 by 110 at ratio 1.5 gives 150 by 170 device
    // pixels, as 113 * 1.5 = 169.5 is rounded.
    QImage image((size + QSize(0, 3)) * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Untouched);
    QPainter painter(&image);
    setUp(painter);
    // Set after setUp so that every case starts with a known pen; a frame function that leaves its
    // own pen behind then changes the rectangle below.
    painter.setPen(QColor(1, 2, 3));
    drawFrame(painter);
    // An outline reaches one pixel further than its size, so width - 1 by 2 covers the full width
    // and three rows. The middle row shows the brush, the edges the pen.
    painter.drawRect(QRect(0, size.height(), size.width() - 1, 2));
    return image;
}

// Light, dark and text colours differ clearly, so that an edge drawn in the wrong role cannot
// match by chance. The other roles stay those of the application.
QPalette DistinctPalette()
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Light, QColor(255, 250, 240));
    palette.setColor(QPalette::Dark, QColor(100, 90, 80));
    palette.setColor(QPalette::WindowText, QColor(10, 20, 30));
    return palette;
}

// The widget rendered without its background into an untouched image.
QImage Rendered(QWidget& widget)
{
    // DrawChildren without DrawWindowBackground keeps the widget's background out, so the image
    // shows only what the paint code itself draws.
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Untouched);
    widget.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

} // namespace

// The frames drawn as strips against the same frames drawn by Qt, pixel for
// pixel, and the controls that draw them against Qt's way of drawing them.
class BevelFrameTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the _data slot of the same name and runs it once for each row
    // added there.
    void stripsPaintAsQt_data();
    void stripsPaintAsQt();
    void stripsPaintAsQtUnderAnyPainter_data();
    void stripsPaintAsQtUnderAnyPainter();
    void pageStackPaintsQtsRaisedPanel();
    void panelPaintsQtsSunkenPanelAndInnerBevel();
    void staticTextPaintsQtsOutline();
    void groupBoxPaintsQtsEtchedFrameUnderItsCaption();
};

void BevelFrameTest::stripsPaintAsQt_data()
{
    QTest::addColumn<FrameKind>("kind");
    QTest::addColumn<bool>("sunken");
    QTest::addColumn<int>("lineWidth");
    QTest::addColumn<QSize>("size");

    // For etched and outline the lineWidth only appears in the row name.
    struct Style {
        FrameKind kind;
        bool sunken;
        int lineWidth;
    };
    const Style styles[] = {
        {FrameKind::Etched, true, 1},   {FrameKind::Etched, false, 1},  {FrameKind::Bevelled, true, 1},
        {FrameKind::Bevelled, false, 1}, {FrameKind::Bevelled, true, 2}, {FrameKind::Bevelled, false, 2},
        {FrameKind::Bevelled, true, 3}, {FrameKind::Outline, false, 1},
    };
    // Every small size, where lines shrink to points or run backwards, and
    // the sizes of the window's frames.
    QList<QSize> sizes;
    for (int width = 0; width <= 9; ++width) {
        for (int height = 0; height <= 9; ++height) {
            sizes.append(QSize(width, height));
        }
    }
    // With the 100 small sizes this makes 104 sizes, and with 8 styles 832 rows.
    sizes.append({QSize(409, 201), QSize(676, 466), QSize(313, 129), QSize(700, 560)});
    for (const Style& style : styles) {
        for (const QSize& size : sizes) {
            // The name carries every parameter, such as "bevelled sunken 2 409x201", so one
            // failing row can be run alone.
            QTest::addRow("%s %s %d %dx%d", qPrintable(KindName(style.kind)), style.sunken ? "sunken" : "raised",
                          style.lineWidth, size.width(), size.height())
                << style.kind << style.sunken << style.lineWidth << size;
        }
    }
}

void BevelFrameTest::stripsPaintAsQt()
{
    QFETCH(FrameKind, kind);
    QFETCH(bool, sunken);
    QFETCH(int, lineWidth);
    QFETCH(QSize, size);

    const QPalette palette = DistinctPalette();
    // A margin shows pixels drawn outside the rectangle.
    const QRect rect(QPoint(3, 3), size);
    // Three pixels remain on each side: a 9 by 9 frame covers 3 to 11 in a 15 by 15 image, leaving
    // 12 to 14 free.
    const QSize imageSize = size + QSize(6, 6);
    const auto noSetUp = [](QPainter&) {};
    const QImage byQt = Painted(imageSize, 1, noSetUp, [&](QPainter& painter) {
        DrawWithQt(painter, kind, rect, palette, sunken, lineWidth);
    });
    const QImage byStrips = Painted(imageSize, 1, noSetUp, [&](QPainter& painter) {
        DrawWithStrips(painter, kind, rect, palette, sunken, lineWidth);
    });

    QCOMPARE(byStrips, byQt);
}

// Each row changes one thing about the painter or the palette and keeps the rest plain, so a
// failure points at its cause.
void BevelFrameTest::stripsPaintAsQtUnderAnyPainter_data()
{
    QTest::addColumn<qreal>("devicePixelRatio");
    QTest::addColumn<Draw>("setUp");
    QTest::addColumn<QPalette>("palette");

    const QPalette palette = DistinctPalette();
    // Translucent colours reveal pixels painted twice: at alpha 128 one layer covers about 50
    // percent, two about 75. The strips must therefore overlap only where Qt's drawing does.
    QPalette translucent = palette;
    translucent.setColor(QPalette::Dark, QColor(100, 90, 80, 128));
    translucent.setColor(QPalette::Light, QColor(255, 250, 240, 100));
    translucent.setColor(QPalette::WindowText, QColor(10, 20, 30, 60));
    const Draw noSetUp = [](QPainter&) {};

    // The frame at (3, 4) moves to (8, 2) and stays inside the image.
    QTest::newRow("moved by whole pixels") << 1.0 << Draw([](QPainter& p) { p.translate(5, -2); }) << palette;
    QTest::newRow("device pixel ratio 2") << 2.0 << noSetUp << palette;
    // Logical edges now fall between device pixels, such as x = 3 at 4.5, so the strips must round
    // as Qt does.
    QTest::newRow("device pixel ratio 1.5") << 1.5 << noSetUp << palette;
    // The frame then spans 6 to 86 across and 12 to 102 down, which still fits the image.
    QTest::newRow("scaled") << 1.0 << Draw([](QPainter& p) { p.scale(2, 3); }) << palette;
    QTest::newRow("moved by half a pixel") << 1.0 << Draw([](QPainter& p) { p.translate(0.5, 0.5); }) << palette;
    QTest::newRow("antialiased") << 1.0 << Draw([](QPainter& p) { p.setRenderHint(QPainter::Antialiasing); })
                                 << palette;
    // The frame must neither fill its inside with the caller's brush nor lose that brush for later
    // drawing.
    QTest::newRow("with a brush") << 1.0 << Draw([](QPainter& p) { p.setBrush(QColor(4, 5, 6)); }) << palette;
    QTest::newRow("translucent colours") << 1.0 << noSetUp << translucent;
}

void BevelFrameTest::stripsPaintAsQtUnderAnyPainter()
{
    QFETCH(qreal, devicePixelRatio);
    QFETCH(Draw, setUp);
    QFETCH(QPalette, palette);

    const QRect rect(3, 4, 40, 30);
    const QSize imageSize(100, 110);
    // Six comparisons for each row. The line width of 2 passed below matters to the bevelled panel
    // only.
    for (const FrameKind kind : {FrameKind::Etched, FrameKind::Bevelled, FrameKind::Outline}) {
        for (const bool sunken : {true, false}) {
            const QImage byQt = Painted(imageSize, devicePixelRatio, setUp, [&](QPainter& painter) {
                DrawWithQt(painter, kind, rect, palette, sunken, 2);
            });
            const QImage byStrips = Painted(imageSize, devicePixelRatio, setUp, [&](QPainter& painter) {
                DrawWithStrips(painter, kind, rect, palette, sunken, 2);
            });
            // QVERIFY2 rather than QCOMPARE, so that the message names the kind; the first
            // mismatch ends the row.
            QVERIFY2(byStrips == byQt, qPrintable(KindName(kind)));
        }
    }
}

void BevelFrameTest::pageStackPaintsQtsRaisedPanel()
{
    PageStack stack(nullptr);
    // The stack takes ownership of the page. An empty page paints nothing, so the inside stays
    // untouched in both images.
    stack.addWidget(new QWidget);
    stack.resize(120, 80);
    QStackedWidget drawnByQt;
    // The same style and width as PageStack sets in its constructor; here Qt's own paint code
    // draws them.
    drawnByQt.setFrameStyle(QFrame::Panel | QFrame::Raised);
    drawnByQt.setLineWidth(2);
    drawnByQt.addWidget(new QWidget);
    drawnByQt.resize(stack.size());

    QCOMPARE(Rendered(stack), Rendered(drawnByQt));
}

void BevelFrameTest::panelPaintsQtsSunkenPanelAndInnerBevel()
{
    // No single Qt frame gives this look, so the expected image is built in two steps: Qt's sunken
    // panel first, then an etched rectangle just inside it.
    TPanel panel;
    panel.resize(409, 201);
    QFrame drawnByQt;
    drawnByQt.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    drawnByQt.setLineWidth(2);
    drawnByQt.resize(panel.size());
    QImage expected = Rendered(drawnByQt);
    QPainter painter(&expected);
    // With a line width of 2, contentsRect starts at (2, 2) and measures 405 by 197.
    qDrawShadeRect(&painter, drawnByQt.contentsRect(), drawnByQt.palette(), true, 1);
    painter.end();

    QCOMPARE(Rendered(panel), expected);
}

void BevelFrameTest::staticTextPaintsQtsOutline()
{
    QWidget parent;
    QPalette parentPalette = parent.palette();
    // A known background that the label must find through its parent and that the expected image
    // is filled with below.
    parentPalette.setColor(QPalette::Window, QColor(212, 208, 200));
    parent.setPalette(parentPalette);
    TStaticText staticText(&parent);
    staticText.setGeometry(8, 24, 313, 129);
    QLabel drawnByQt(&parent);
    drawnByQt.setFrameStyle(QFrame::Box | QFrame::Plain);
    drawnByQt.setLineWidth(1);
    // Equal geometry makes the two images equal in size; neither label has a text, so only
    // background and outline are compared.
    drawnByQt.setGeometry(staticText.geometry());
    // The static text fills its box in the parent's background.
    QImage expected(drawnByQt.size(), QImage::Format_ARGB32_Premultiplied);
    // Rendered starts from the Untouched colour instead, so the test fails if the label leaves any
    // pixel of its box unpainted.
    expected.fill(parentPalette.color(QPalette::Window));
    drawnByQt.render(&expected, {}, {}, QWidget::DrawChildren);

    QCOMPARE(Rendered(staticText), expected);
}

void BevelFrameTest::groupBoxPaintsQtsEtchedFrameUnderItsCaption()
{
    TGroupBox box;
    box.SetCaption(" Schritt 2 ");
    box.resize(200, 140);
    // The frame runs through the middle of the caption, which covers it.
    const WrappedCaption caption(box.title(), box.font(), false, box.width());
    // Halved as whole pixels: a caption 15 high puts the frame at y = 7, leaving 133 of the 140
    // rows for it.
    const int frameTop = static_cast<int>(caption.Size().height()) / 2;
    // Rounded up so that a partly covered last column belongs to the caption: a width of 60.4
    // gives 61.
    const QRect captionBox(8, 0, static_cast<int>(std::ceil(caption.Size().width())),
                           static_cast<int>(std::ceil(caption.Size().height())));
    QImage expected(box.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Untouched);
    QPainter painter(&expected);
    qDrawShadeRect(&painter, QRect(0, frameTop, box.width(), box.height() - frameTop), box.palette(), true, 1);
    // The order matters: the fill wipes out the frame behind the caption, and the text is then
    // drawn on the clean strip.
    painter.fillRect(captionBox, box.palette().color(box.backgroundRole()));
    painter.setPen(box.palette().color(box.foregroundRole()));
    caption.Draw(painter, captionBox);
    painter.end();

    QCOMPARE(Rendered(box), expected);
}

int main(int argc, char** argv)
{
    // The moc output is included below because the Q_OBJECT class is defined in this source and
    // not in a header.
    return RunWidgetTest<BevelFrameTest>(argc, argv);
}

#include "bevel_frame_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_name.h"
#include "widget_test_main.h"

#include "faces/qt/widget_of.h"
#include "controls/tform.h"
#include "controls/tlabel.h"
#include "controls/tstatictext.h"
#include "faces/qt/wrapped_caption.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <functional>
#include <string>

// How labels and the static text size themselves and lay out their captions.
class LabelTest : public QObject {
    Q_OBJECT

private slots:
    void autoSizeTakesTheTextsSize_data();
    void autoSizeTakesTheTextsSize();
    void fixedLabelKeepsItsSize();
    void wrappingKeepsEveryLineInsideTheBox_data();
    void wrappingKeepsEveryLineInsideTheBox();
    void accelerators_data();
    void accelerators();
    void paintsOpaqueInParentsBackground();
    void longCaptionPaintsAsItsWholeLayout_data();
    void longCaptionPaintsAsItsWholeLayout();
    void keptLayoutFollowsEveryChange_data();
    void keptLayoutFollowsEveryChange();
    void meaningIsReadWithTheCurrentCaption();
};

void LabelTest::autoSizeTakesTheTextsSize_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("measured");

    QTest::newRow("empty text keeps one blank") << "" << " ";
    QTest::newRow("a number") << "237" << "237";
    QTest::newRow("a word") << "(MERKEN!)" << "(MERKEN!)";
}

void LabelTest::autoSizeTakesTheTextsSize()
{
    QFETCH(QString, caption);
    QFETCH(QString, measured);

    TForm parent;
    TLabel label(&parent);
    WidgetOf(&label)->resize(200, 100);
    label.SetCaption("9999");
    label.SetCaption(caption.toStdString());

    const QFontMetrics metrics(WidgetOf(&label)->font());
    QCOMPARE(WidgetOf(&label)->width(), metrics.horizontalAdvance(measured));
    QCOMPARE(WidgetOf(&label)->height(), metrics.height());
}

void LabelTest::fixedLabelKeepsItsSize()
{
    TForm parent;
    TLabel label(&parent);
    label.SetAutoSize(false);
    WidgetOf(&label)->resize(25, 16);
    label.SetCaption("400 Zeichen");

    QCOMPARE(WidgetOf(&label)->size(), QSize(25, 16));
    QCOMPARE(label.Caption(), std::string("400 Zeichen"));
}

void LabelTest::wrappingKeepsEveryLineInsideTheBox_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("minimumLines");

    QTest::newRow("800 digits without a blank") << QString(800, u'7') << 10;
    QTest::newRow("block list") << QString(" 60 84 272 272 139").repeated(20) << 5;
    QTest::newRow("short text") << "Dezimalkette :" << 1;
}

void LabelTest::wrappingKeepsEveryLineInsideTheBox()
{
    QFETCH(QString, caption);
    QFETCH(int, minimumLines);

    TForm parent;
    TLabel label(&parent);
    label.SetAutoSize(false);
    label.SetWordWrap(true);
    WidgetOf(&label)->setGeometry(8, 48, 313, 137);
    TStaticText staticText(&parent);
    WidgetOf(&staticText)->setGeometry(8, 24, 313, 129);

    for (TCustomLabel* const shown : {static_cast<TCustomLabel*>(&label), static_cast<TCustomLabel*>(&staticText)}) {
        shown->SetCaption(caption.toStdString());
        const WrappedCaption& layout = WidgetOf(shown)->Layout();
        QVERIFY(layout.LineCount() >= minimumLines);
        QVERIFY(layout.Size().width() <= WidgetOf(shown)->contentsRect().width());
        QCOMPARE(layout.ShownText(), caption);
    }
    QCOMPARE(WidgetOf(&label)->size(), QSize(313, 137));
}

void LabelTest::accelerators_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");

    QTest::newRow("double ampersand shows one") << "Ver && Entschlüsselung" << "Ver & Entschlüsselung";
    QTest::newRow("single ampersand marks the accelerator") << "&Extra" << "Extra";
    QTest::newRow("ampersand at the end") << "A&" << "A";
}

void LabelTest::accelerators()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);

    TForm parent;
    TLabel label(&parent);
    label.SetCaption(caption.toLatin1().toStdString());

    QCOMPARE(WidgetOf(&label)->Layout().ShownText(), shown);
    QCOMPARE(WidgetOf(&label)->text(), shown);
}

void LabelTest::paintsOpaqueInParentsBackground()
{
    const QColor windowGrey(212, 208, 200);
    TForm parent;
    WidgetOf(&parent)->resize(100, 40);
    QPalette palette = WidgetOf(&parent)->palette();
    palette.setColor(QPalette::Window, windowGrey);
    WidgetOf(&parent)->setPalette(palette);
    WidgetOf(&parent)->setAutoFillBackground(true);
    QWidget covered(WidgetOf(&parent));
    covered.setGeometry(0, 0, 100, 40);
    palette.setColor(QPalette::Window, Qt::red);
    covered.setPalette(palette);
    covered.setAutoFillBackground(true);
    TLabel label(&parent);
    label.SetAutoSize(false);
    WidgetOf(&label)->setGeometry(10, 10, 60, 20);
    label.SetCaption("1");

    const QImage image = WidgetOf(&parent)->grab().toImage();

    bool textAtTopLeft = false;
    for (int x = 10; x < 70; ++x) {
        for (int y = 10; y < 30; ++y) {
            QVERIFY(image.pixelColor(x, y) != QColor(Qt::red));
            textAtTopLeft = textAtTopLeft || (x < 20 && y < 26 && image.pixelColor(x, y) != windowGrey);
        }
    }
    QVERIFY(textAtTopLeft);
    QCOMPARE(image.pixelColor(60, 25), windowGrey);
}

void LabelTest::longCaptionPaintsAsItsWholeLayout_data()
{
    QTest::addColumn<QString>("caption");

    QTest::newRow("400 values") << QString(" 1316 4 272 1516 60").repeated(80);
    QTest::newRow("800 digits without a blank") << QString("4310212124").repeated(80);
    QTest::newRow("narrow characters") << QString("il. ").repeated(450);
}

namespace {

// What the label must show: the whole layout of the caption, made afresh at
// the label's font, wrapping and width, drawn in its box.
QImage WholeLayoutPainted(const TCustomLabel& label, const QString& caption, const QWidget& parent)
{
    const WrappedCaption whole(caption.toStdString(), WidgetOf(&label)->font(), label.WordWrap(), WidgetOf(&label)->contentsRect().width());
    QImage expected(WidgetOf(&label)->size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(parent.palette().color(parent.backgroundRole()));
    QPainter painter(&expected);
    painter.setPen(WidgetOf(&label)->palette().color(WidgetOf(&label)->foregroundRole()));
    whole.Draw(painter, WidgetOf(&label)->contentsRect());
    return expected;
}

} // namespace

// A caption longer than its box is painted as the box shows its whole layout,
// the partly visible last line included.
void LabelTest::longCaptionPaintsAsItsWholeLayout()
{
    QFETCH(QString, caption);
    TForm parent;
    TLabel label(&parent);
    label.SetAutoSize(false);
    label.SetWordWrap(true);
    WidgetOf(&label)->setGeometry(8, 48, 313, 137);
    label.SetCaption(caption.toStdString());

    const QImage painted = WidgetOf(&label)->grab().toImage();

    const WrappedCaption whole(caption.toStdString(), WidgetOf(&label)->font(), true, WidgetOf(&label)->contentsRect().width());
    QVERIFY(whole.Size().height() > WidgetOf(&label)->height() + 20);
    QVERIFY(std::fmod(WidgetOf(&label)->height(), whole.Size().height() / whole.LineCount()) > 4);
    QCOMPARE(painted.convertToFormat(QImage::Format_ARGB32_Premultiplied), WholeLayoutPainted(label, caption, *WidgetOf(&parent)));
}

void LabelTest::keptLayoutFollowsEveryChange_data()
{
    QTest::addColumn<std::function<void(TLabel&)>>("change");
    QTest::addColumn<QString>("shownAfter");

    const QString list = QString(" 1316 4 272 1516 60").repeated(80);
    QTest::newRow("new caption") << std::function<void(TLabel&)>([](TLabel& label) {
        label.SetCaption(QString(" 7 88").repeated(300).toStdString());
    }) << QString(" 7 88").repeated(300);
    QTest::newRow("larger font") << std::function<void(TLabel&)>([](const TLabel& label) {
        QFont font = WidgetOf(&label)->font();
        font.setPointSize(font.pointSize() + 4);
        WidgetOf(&label)->setFont(font);
    }) << list;
    QTest::newRow("no wrapping") << std::function<void(TLabel&)>([](TLabel& label) {
        label.SetWordWrap(false);
    }) << list;
    QTest::newRow("narrower box") << std::function<void(TLabel&)>([](const TLabel& label) {
        WidgetOf(&label)->resize(150, WidgetOf(&label)->height());
    }) << list;
    QTest::newRow("taller box") << std::function<void(TLabel&)>([](const TLabel& label) {
        WidgetOf(&label)->resize(WidgetOf(&label)->width(), 400);
    }) << list;
}

// A label keeps its layout from one paint to the next; after any change that
// moves its lines it paints the new lines, as a layout made afresh shows them.
void LabelTest::keptLayoutFollowsEveryChange()
{
    QFETCH(std::function<void(TLabel&)>, change);
    QFETCH(QString, shownAfter);
    TForm parent;
    TLabel label(&parent);
    label.SetAutoSize(false);
    label.SetWordWrap(true);
    WidgetOf(&label)->setGeometry(8, 48, 313, 137);
    label.SetCaption(QString(" 1316 4 272 1516 60").repeated(80).toStdString());
    const QImage before = WidgetOf(&label)->grab().toImage();

    change(label);

    const QImage after = WidgetOf(&label)->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(after != before.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QCOMPARE(after, WholeLayoutPainted(label, shownAfter, *WidgetOf(&parent)));
}

// A label that shows a value is read as its meaning and its value, the new
// value after every change; a list is read without its leading blank.
void LabelTest::meaningIsReadWithTheCurrentCaption()
{
    TForm parent;
    TLabel value(&parent);
    TStaticText list(&parent);
    TLabel plain(&parent);
    plain.SetCaption("(MERKEN!)");
    value.SetMeaning("p");
    list.SetMeaning("Chiffre C");
    QCOMPARE(ReadName(*WidgetOf(&value)), QStringLiteral("p: leer"));
    QCOMPARE(ReadName(*WidgetOf(&list)), QStringLiteral("Chiffre C: leer"));
    QCOMPARE(ReadName(*WidgetOf(&plain)), QStringLiteral("(MERKEN!)"));

    value.SetCaption("23");
    list.SetCaption(" 60 84");
    QCOMPARE(ReadName(*WidgetOf(&value)), QStringLiteral("p: 23"));
    QCOMPARE(ReadName(*WidgetOf(&list)), QStringLiteral("Chiffre C: 60 84"));

    value.SetCaption("");
    QCOMPARE(ReadName(*WidgetOf(&value)), QStringLiteral("p: leer"));
}

int main(int argc, char** argv)
{
    return RunWidgetTest<LabelTest>(argc, argv);
}

#include "label_test.moc"

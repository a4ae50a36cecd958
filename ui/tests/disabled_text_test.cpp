// SPDX-License-Identifier: GPL-3.0-or-later
// Disabled controls and the coloured words stay readable on a projector:
// their text keeps a contrast of at least 4.5 to 1 against what lies behind it.

#include "look_window.h"

#include "controls/tapplication.h"
#include "controls/tbutton.h"
#include "controls/tmemo.h"
#include "controls/tpagecontrol.h"
#include "controls/ttabsheet.h"
#include "faces/qt/qt_application.h"
#include "faces/qt/widget_of.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The relative luminance of a colour on the screen (sRGB).
double Luminance(QRgb pixel)
{
    const auto linear = [](int part) {
        const double value = part / 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

// The contrast between the lightest and the darkest pixel inside the widget's
// frame: the background and the core of the text's strokes.
double InkContrast(QWidget& widget)
{
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect inside = image.rect().adjusted(4, 4, -4, -4);
    double lightest = 0.0;
    double darkest = 1.0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const double luminance = Luminance(image.pixel(x, y));
            lightest = std::max(lightest, luminance);
            darkest = std::min(darkest, luminance);
        }
    }
    return (lightest + 0.05) / (darkest + 0.05);
}

} // namespace

class DisabledTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readableOnTheWindowGrey_data();
    void readableOnTheWindowGrey();

private:
    std::unique_ptr<LookWindow> window_;
};

void DisabledTextTest::initTestCase()
{
    window_ = std::make_unique<LookWindow>();
    const TForm1& form = window_->Form();
    // After the encode step the typed text and the spent buttons are disabled.
    for (const TButton* step : {form.btn_pqEn, form.btn_Kontakt}) {
        QTest::mouseClick(WidgetOf(step), Qt::LeftButton);
    }
    QTest::keyClicks(WidgetOf(form.memo_Klartext), QStringLiteral("Hallo Welt!"));
    QTest::mouseClick(WidgetOf(form.btn_Dezimalblock), Qt::LeftButton);
}

void DisabledTextTest::readableOnTheWindowGrey_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("disabled");
    QTest::newRow("key button") << QStringLiteral("btn_pqEn") << true;
    QTest::newRow("contact button") << QStringLiteral("btn_Kontakt") << true;
    QTest::newRow("encoded text") << QStringLiteral("memo_Klartext") << true;
    QTest::newRow("encode button") << QStringLiteral("btn_Dezimalblock") << true;
    QTest::newRow("encrypt button") << QStringLiteral("btn_Verschlusseln") << true;
    QTest::newRow("red word") << QStringLiteral("Label3") << false;
    QTest::newRow("blue word") << QStringLiteral("Label8") << false;
    QTest::newRow("red bold name") << QStringLiteral("Label52") << false;
    QTest::newRow("blue bold name") << QStringLiteral("Label17") << false;
}

void DisabledTextTest::readableOnTheWindowGrey()
{
    QFETCH(QString, name);
    QFETCH(bool, disabled);
    TForm1& form = window_->Form();
    TControl* const control = form.FindControl(name.toStdString());
    QVERIFY(control != nullptr);
    QCOMPARE(!control->Enabled(), disabled);
    // Its page in front, as the user sees it.
    for (TTabSheet* page : {form.tab_Empfanger1, form.tab_Absender}) {
        if (WidgetOf(page)->isAncestorOf(WidgetOf(control)))
            form.PageControl1->SetActivePage(page);
    }
    const double contrast = InkContrast(*WidgetOf(control));
    QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1 to 1").arg(contrast)));
}

int main(int argc, char** argv)
{
    TApplication application(MakeQtApplicationFace(argc, argv));
    DisabledTextTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "disabled_text_test.moc"

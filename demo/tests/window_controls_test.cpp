// SPDX-License-Identifier: GPL-3.0-or-later
// The working controls keep their places and boxes while the steps fill them.

#include "window_under_test.h"

#include "controls/tbutton.h"
#include "faces/qt/tests/widget_test_main.h"
#include "controls/tlabel.h"
#include "faces/qt/widget_of.h"

#include <QTest>

#include <memory>

// Checks that filling the window with text neither moves nor resizes its controls. One
// walk-through runs before the first row, and the rows then compare one control each with its
// expected parent and box. They share that single window and only read from it, so their order
// does not matter. The window is released after the last row.
class WindowControlsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void controlsKeepTheirBoxesThroughAWalkThrough_data();
    void controlsKeepTheirBoxesThroughAWalkThrough();
    void cleanupTestCase();

private:
    // Built in initTestCase and shared by all rows, so the walk-through runs once and not once per
    // control.
    std::unique_ptr<WindowUnderTest> window_;
};

// One walk-through to the end, with a text long enough to wrap in every list.
void WindowControlsTest::initTestCase()
{
    window_ = std::make_unique<WindowUnderTest>();
    WindowUnderTest& w = *window_;
    w.ChooseKey(8, 9, 13);
    w.TypeText(QStringLiteral("Hallo Welt! Hallo Welt! Hallo Welt!"));
    w.Send();
    w.TypeD(QStringLiteral("237"));
    w.Click(WidgetOf(w.Form().btn_Entschlusseln));
    w.Click(WidgetOf(w.Form().btn_Klartext));
    // A step that failed would leave lists empty, and the boxes would then be compared without the
    // text that is meant to strain them.
    QCOMPARE(w.Failures(), QStringList());
}

void WindowControlsTest::cleanupTestCase()
{
    // Widgets have to be destroyed while the application object still exists, so the window is not
    // left to the test object's destructor.
    window_.reset();
}

void WindowControlsTest::controlsKeepTheirBoxesThroughAWalkThrough_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("box");
    // The row's name is also the object name by which the test finds the control, so it must match
    // the name the form gives it.
    const auto row = [](const char* name, const char* parent, QRect box) {
        QTest::newRow(name) << QString::fromLatin1(parent) << box;
    };
    // Boxes are x, y, width and height, measured from the parent's corner. The button btn_pqEn at
    // 40, 16 in Panel1, which is at 128, 284, therefore lies at 168, 300 in gbx_Schritt1.
    row("btnNeu", "Form1", {624, 2, 75, 17});
    row("gbx_Schritt1", "tab_Empfanger1", {8, 16, 676, 497});
    row("Panel1", "gbx_Schritt1", {128, 284, 409, 201});
    row("btn_pqEn", "Panel1", {40, 16, 313, 25});
    row("btn_Kontakt", "tab_Empfanger1", {8, 528, 676, 25});
    row("gbx_Schritt2", "tab_Absender", {8, 16, 332, 497});
    row("memo_Klartext", "gbx_Schritt2", {8, 24, 313, 129});
    row("lblzaehler", "gbx_Schritt2", {208, 160, 25, 16});
    row("btn_Dezimalblock", "gbx_Schritt2", {8, 190, 313, 25});
    row("btn_Teilen", "gbx_Schritt2", {8, 270, 313, 25});
    row("btn_Verschlusseln", "gbx_Schritt2", {8, 400, 313, 25});
    row("btn_Senden", "tab_Absender", {8, 528, 676, 25});
    row("gbx_Livestream1", "tab_Absender", {352, 16, 332, 497});
    row("lblCode", "gbx_Livestream1", {8, 48, 313, 137});
    row("lblBlock", "gbx_Livestream1", {8, 216, 313, 129});
    row("lblCiffre", "gbx_Livestream1", {8, 368, 313, 121});
    row("gbx_Schritt3", "tab_Empfanger2", {8, 16, 332, 497});
    row("stx_Blocke", "gbx_Schritt3", {8, 24, 313, 129});
    row("edtD2", "gbx_Schritt3", {64, 184, 73, 24});
    row("btn_Entschlusseln", "gbx_Schritt3", {8, 216, 313, 25});
    row("btn_Klartext", "gbx_Schritt3", {8, 360, 313, 25});
    row("gbx_Livestream2", "tab_Empfanger2", {352, 16, 332, 497});
    row("lblDechiffre", "gbx_Livestream2", {8, 34, 313, 137});
    row("mem_Klartext2", "gbx_Livestream2", {8, 200, 313, 129});
    row("Edit2", "tab_Extra", {584, 532, 101, 21});
    row("Edit1", "tab_Extra", {440, 399, 153, 21});
}

void WindowControlsTest::controlsKeepTheirBoxesThroughAWalkThrough()
{
    QFETCH(QString, parent);
    QFETCH(QRect, box);

    // The search goes through all levels below the form, so it also finds controls on pages that
    // are not in front.
    const auto* control = WidgetOf(&window_->Form())->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    // A misspelt or missing name ends the row here, before the pointer is used.
    QVERIFY(control != nullptr);
    // The box is relative to the parent, so the same numbers under another parent would mean
    // another place.
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), box);
}

int main(int argc, char** argv)
{
    return RunWidgetTest<WindowControlsTest>(argc, argv);
}

#include "window_controls_test.moc"

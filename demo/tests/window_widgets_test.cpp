// SPDX-License-Identifier: GPL-3.0-or-later
// What Qt's widgets show of the walk-through: the window's title and size,
// and the receiver's lists and text as the controls hold them, on the screen
// and through a screen reader, after every press of the last two steps.

#include "window_under_test.h"

#include "controls/tbutton.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "faces/qt/tests/widget_test_main.h"
#include "faces/qt/widget_of.h"

#include <QAccessible>
#include <QTest>

class WindowWidgetsTest : public QObject {
    Q_OBJECT

private slots:
    void windowShowsItsTitleAndSizeWithTheTitleBarsButtons();
    void receiverWidgetsShowWhatTheStepsWrote_data();
    void receiverWidgetsShowWhatTheStepsWrote();
};

void WindowWidgetsTest::windowShowsItsTitleAndSizeWithTheTitleBarsButtons()
{
    WindowUnderTest w;
    const QWidget* window = WidgetOf(&w.Form());
    QCOMPARE(window->windowTitle(), "RSA Chiffrierverfahren");
    QCOMPARE(window->size(), QSize(701, 589));
    // The title bar's buttons, and no fixed size, for which window managers offer no maximising.
    QVERIFY(window->windowFlags().testFlags(Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint));
    QVERIFY(window->maximumWidth() > 701 && window->maximumHeight() > 589);
}

void WindowWidgetsTest::receiverWidgetsShowWhatTheStepsWrote_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("d");
    QTest::addColumn<int>("presses");

    QString letters;
    for (int i = 0; i < 400; ++i)
        letters += QChar(u'A' + i % 26);
    QTest::newRow("right key") << "Hallo Welt!" << "237" << 1;
    QTest::newRow("400 characters") << letters << "237" << 1;
    QTest::newRow("wrong key") << "Hallo Welt!" << "236" << 1;
    QTest::newRow("a piece fails midway") << "Hallo Welt!" << "00" << 1;
    QTest::newRow("a second press after the failure") << "Hallo Welt!" << "00" << 2;
}

void WindowWidgetsTest::receiverWidgetsShowWhatTheStepsWrote()
{
    QFETCH(QString, text);
    QFETCH(QString, d);
    QFETCH(int, presses);

    WindowUnderTest w;
    const TForm1& f = w.Form();
    w.ChooseKey(8, 9, 13);
    w.TypeText(text);
    w.Send();
    w.TypeD(d);
    w.Click(WidgetOf(f.btn_Entschlusseln));
    QVERIFY(!f.lblDechiffre->Caption().empty());
    QCOMPARE(WidgetOf(f.lblDechiffre)->text(), Shown(f.lblDechiffre->Caption()));
    for (int press = 0; press < presses; ++press) {
        w.Click(WidgetOf(f.btn_Klartext));
        QVERIFY(!f.mem_Klartext2->Text().empty());
        QCOMPARE(WidgetOf(f.mem_Klartext2)->toPlainText(), Shown(f.mem_Klartext2->Text()));
        QCOMPARE(QAccessible::queryAccessibleInterface(WidgetOf(f.mem_Klartext2))->text(QAccessible::Value),
                 Shown(f.mem_Klartext2->Text()));
    }
}

int main(int argc, char** argv)
{
    return RunWidgetTest<WindowWidgetsTest>(argc, argv);
}

#include "window_widgets_test.moc"

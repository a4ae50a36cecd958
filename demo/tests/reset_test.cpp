// SPDX-License-Identifier: GPL-3.0-or-later
// The start state after start-up and after "&Neu" at any point of a walk-through.

#include "window_under_test.h"

#include "controls/tbutton.h"
#include "faces/qt/tests/widget_test_main.h"
#include "controls/tlabel.h"
#include "controls/tmaskedit.h"
#include "controls/tmemo.h"
#include "controls/tstatictext.h"
#include "faces/qt/widget_of.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

// The steps of one walk-through as a user takes them, with p = 23, q = 29, E = 13.
const std::vector<std::function<void(WindowUnderTest&)>>& WalkThroughSteps()
{
    // Built once, on the first call. The order matters: later steps work on what earlier ones left
    // behind and enabled, so a prefix of this list is a walk-through broken off at that point. The
    // 8 and 9 are the indexes of 23 and 29 in the prime table.
    static const std::vector<std::function<void(WindowUnderTest&)>> steps{
        [](WindowUnderTest& w) { w.ChooseKey(8, 9, 13); },
        [](WindowUnderTest& w) { w.Click(WidgetOf(w.Form().btn_Kontakt)); },
        [](WindowUnderTest& w) { w.Type(WidgetOf(w.Form().memo_Klartext), QStringLiteral("Hallo Welt!")); },
        [](WindowUnderTest& w) { w.Click(WidgetOf(w.Form().btn_Dezimalblock)); },
        [](WindowUnderTest& w) { w.Click(WidgetOf(w.Form().btn_Teilen)); },
        [](WindowUnderTest& w) { w.Click(WidgetOf(w.Form().btn_Verschlusseln)); },
        [](WindowUnderTest& w) { w.Click(WidgetOf(w.Form().btn_Senden)); },
        [](WindowUnderTest& w) { w.TypeD(QStringLiteral("237")); },
        [](WindowUnderTest& w) { w.Click(WidgetOf(w.Form().btn_Entschlusseln)); },
        [](WindowUnderTest& w) { w.Click(WidgetOf(w.Form().btn_Klartext)); },
    };
    return steps;
}

// b^e mod n by repeated multiplication, to check the window's lists against.
[[nodiscard]] std::int64_t PowerModulo(std::int64_t b, int e, std::int64_t n)
{
    // Starting from 1 makes b^0 come out as 1. The remainder is taken in every pass, so r stays
    // below n and the product stays small: for b = 55 and n = 1517 the second pass gives 3025 mod
    // 1517 = 1508.
    std::int64_t r = 1;
    for (int i = 0; i < e; ++i)
        r = r * b % n;
    return r;
}

[[nodiscard]] QString BlockList(const std::vector<std::int64_t>& values)
{
    // Every number gets a space in front, as in the window's own lists: 55 and 94 give " 55 94",
    // and no values give an empty text.
    QString list;
    for (const std::int64_t value : values)
        list += QStringLiteral(" %1").arg(value);
    return list;
}

} // namespace

// Each test builds a window of its own, so nothing carries over between tests or data rows. What
// counts as the start state is spelled out in WindowUnderTest::StartStateDifferences.
class ResetTest : public QObject {
    Q_OBJECT

private slots:
    void startUpShowsPageOneInTheStartState();
    void newLeadsToTheStartStateAndANewWalkThrough_data();
    void newLeadsToTheStartStateAndANewWalkThrough();
    void altNWhileTheDFieldHoldsAnUncheckedDigit();
};

void ResetTest::startUpShowsPageOneInTheStartState()
{
    WindowUnderTest w;
    const TForm1& f = w.Form();
    QCOMPARE(WidgetOf(&f)->windowTitle(), "RSA Chiffrierverfahren");
    QCOMPARE(WidgetOf(&f)->size(), QSize(701, 589));
    // The title bar's buttons, and no fixed size, for which window managers offer no maximising.
    QVERIFY(WidgetOf(&f)->windowFlags().testFlags(Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint));
    QVERIFY(WidgetOf(&f)->maximumWidth() > 701 && WidgetOf(&f)->maximumHeight() > 589);
    const QStringList differences = w.StartStateDifferences();
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));
    QCOMPARE(w.Failures(), QStringList());
}

void ResetTest::newLeadsToTheStartStateAndANewWalkThrough_data()
{
    QTest::addColumn<int>("stepsTaken");
    QTest::addColumn<int>("pageInFront");
    // Both ends are included: 0 resets an untouched window and 10 resets after a finished
    // walk-through, which makes eleven rows.
    for (int steps = 0; steps <= static_cast<int>(WalkThroughSteps().size()); ++steps) {
        // Cycles through the four pages regardless of where the walk-through stands: 5 steps give
        // index 1, which the row's name calls page 2. Each page is in front in at least two rows.
        const int page = steps % 4;
        QTest::addRow("after %d steps, page %d", steps, page + 1) << steps << page;
    }
}

void ResetTest::newLeadsToTheStartStateAndANewWalkThrough()
{
    QFETCH(int, stepsTaken);
    QFETCH(int, pageInFront);

    WindowUnderTest w;
    const TForm1& f = w.Form();
    for (int step = 0; step < stepsTaken; ++step)
        WalkThroughSteps()[static_cast<std::size_t>(step)](w);
    w.ShowPage(pageInFront);
    // The button belongs to the form and not to a page, so it can be clicked whichever page is in
    // front.
    w.New();
    const QStringList differences = w.StartStateDifferences();
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));

    // A second walk-through with another key (p = 41, q = 37, E = 11, D = 131)
    // shows only its own values.
    w.ChooseKey(12, 11, 11);
    // 131 undoes E = 11 because 11 * 131 = 1441, which is 1 more than (41 - 1) * (37 - 1) = 1440.
    QCOMPARE(Shown(f.lblD->Caption()), "131");
    w.TypeText(QStringLiteral("Tür 7"));
    w.Send();
    // One code for each character of "Tür 7": T is 55, ü is 94, r is 27, the space is 72 and 7 is
    // 69. Written one after another they form the chain compared below.
    const std::vector<std::int64_t> blocks{55, 94, 27, 72, 69};
    std::vector<std::int64_t> cipher(blocks.size());
    std::transform(blocks.begin(), blocks.end(), cipher.begin(),
                   [](std::int64_t block) { return PowerModulo(block, 11, 1517); });
    QCOMPARE(Shown(f.lblCode->Caption()), "5594277269");
    QCOMPARE(Shown(f.lblBlock->Caption()), BlockList(blocks));
    QCOMPARE(Shown(f.lblCiffre->Caption()), BlockList(cipher));
    QCOMPARE(Shown(f.stx_Blocke->Caption()), BlockList(cipher));
    w.TypeD(QStringLiteral("131"));
    w.Click(WidgetOf(f.btn_Entschlusseln));
    w.Click(WidgetOf(f.btn_Klartext));
    QCOMPARE(Shown(f.lblDechiffre->Caption()), BlockList(blocks));
    // The decode step appends to this chain, so digits left over from the first walk-through would
    // stand in front of the new ones.
    QCOMPARE(w.Demo().ReceiverChain, "5594277269");
    QCOMPARE(Shown(f.mem_Klartext2->Text()), "Tür 7");
    QCOMPARE(w.Failures(), QStringList());
}

void ResetTest::altNWhileTheDFieldHoldsAnUncheckedDigit()
{
    WindowUnderTest w;
    const TForm1& f = w.Form();
    // Walks on until the field for D is enabled, which the send step does. The check comes before
    // the step, so the step that types 237 does not run.
    for (const auto& step : WalkThroughSteps()) {
        if (f.edtD2->Enabled())
            break;
        step(w);
    }
    // One digit typed: the field's check would refuse to let the focus go.
    w.TypeD(QStringLiteral("1"));
    // The refusal below depends on both conditions: the field has the focus and holds a change not
    // yet checked.
    QCOMPARE(QApplication::focusWidget(), WidgetOf(f.edtD2));
    QVERIFY(f.edtD2->Modified());
    // A mouse click on "&Neu" cannot take the focus from the field.
    const QString refusal = QStringLiteral(
        "Ungültiger Eingabewert. Benutzen Sie die ESC-Taste, um die Änderungen rückgängig zu machen.");
    w.New();
    QCOMPARE(w.Failures(), QStringList{refusal});
    // The start state has this field disabled, so finding it enabled shows that the click reset
    // nothing.
    QVERIFY(f.edtD2->Enabled());
    QCOMPARE(QApplication::focusWidget(), WidgetOf(f.edtD2));

    // Its accelerator runs the reset at once, which drops the field's unchecked change.
    QTest::keyClick(WidgetOf(f.edtD2), Qt::Key_N, Qt::AltModifier);
    QVERIFY2(w.StartStateDifferences().isEmpty(),
                 qPrintable(w.StartStateDifferences().join(QStringLiteral("; "))));
    // Still just the refusal from the mouse click: the accelerator added no second one.
    QCOMPARE(w.Failures(), QStringList{refusal});
}

int main(int argc, char** argv)
{
    return RunWidgetTest<ResetTest>(argc, argv);
}

#include "reset_test.moc"

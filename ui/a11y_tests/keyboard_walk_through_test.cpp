// SPDX-License-Identifier: GPL-3.0-or-later
// A message walked through the window with the keyboard alone, from the key
// to the decoded text, reading after each step what a screen reader reads.

#include "screen_reader.h"

#include "demo/tests/window_under_test.h"
#include "platform/widgets/tbutton.h"
#include "platform/widgets/tests/widget_test_main.h"
#include "platform/widgets/tlabel.h"
#include "platform/widgets/tmaskedit.h"
#include "platform/widgets/tmemo.h"
#include "platform/widgets/tpagecontrol.h"
#include "platform/widgets/tstatictext.h"
#include "platform/widgets/ttabsheet.h"

#include <QApplication>
#include <QTest>

namespace {

// Prime table indexes of p = 23 and q = 29; with E = 13 the key is n = 667, D = 237.
constexpr int Index23 = 8;
constexpr int Index29 = 9;

// From wherever a step leaves the focus, the next control is this many Tab
// presses away at most: when a button disables itself the focus goes to the
// window, the first Tab reaches the tabs and the second the page's control.
constexpr int MostTabPresses = 2;

const QString Cipher = QStringLiteral("60 84 272 272 139 147 29 379 272 174 232");
const QString Blocks = QStringLiteral("43 10 21 21 24 72 58 14 21 29 87");

} // namespace

class KeyboardWalkThroughTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void halloWeltByKeysReadsEveryValue();
    void pagesChangeByKeysAndNewResetsTheReading();

private:
    // Presses a key where the focus is.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Type(const QString& text);
    // Moves the focus to a control with Tab and presses the key that clicks it.
    void TabAndPress(QWidget* control, Qt::Key key);
    void WalkToTheDecodedText();

    std::unique_ptr<WindowUnderTest> window_;
};

void KeyboardWalkThroughTest::init()
{
    window_ = std::make_unique<WindowUnderTest>();
    window_->Random().Script({Index23, Index29, 13});
}

void KeyboardWalkThroughTest::cleanup()
{
    QVERIFY2(window_->Failures().isEmpty(), qPrintable(window_->Failures().join(u'|')));
    window_.reset();
}

void KeyboardWalkThroughTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(KeyTarget(&window_->Form()), key, modifiers);
}

void KeyboardWalkThroughTest::Type(const QString& text)
{
    QTest::keyClicks(KeyTarget(&window_->Form()), text);
}

void KeyboardWalkThroughTest::TabAndPress(QWidget* control, Qt::Key key)
{
    const QStringList passed = TabTo(&window_->Form(), control, MostTabPresses);
    QVERIFY2(QApplication::focusWidget() == control,
             qPrintable(QStringLiteral("Tab did not reach %1, passed: %2")
                            .arg(control->objectName(), passed.join(u' '))));
    Press(key);
}

void KeyboardWalkThroughTest::WalkToTheDecodedText()
{
    TForm1& f = window_->Form();
    const auto reads = [](QObject* control, const QString& expected) {
        QCOMPARE(ReadName(control), expected);
    };
    reads(f.lblp, QStringLiteral("p: leer"));
    reads(f.lblD, QStringLiteral("D: leer"));

    TabAndPress(f.btn_pqEn, Qt::Key_Space);
    reads(f.lblp, QStringLiteral("p: 23"));
    reads(f.lblq, QStringLiteral("q: 29"));
    reads(f.lbln, QStringLiteral("n: 667"));
    reads(f.lblE, QStringLiteral("E: 13"));
    reads(f.lblD, QStringLiteral("D: 237"));

    TabAndPress(f.btn_Kontakt, Qt::Key_Return);
    QCOMPARE(f.PageControl1->ActivePage(), f.tab_Absender);
    QCOMPARE(QApplication::focusWidget(), f.memo_Klartext);
    reads(f.memo_Klartext, QStringLiteral("Klartext"));
    reads(f.lblzaehler, QStringLiteral("Zeichenzahl: leer"));

    Type(QStringLiteral("Hallo Welt!"));
    reads(f.lblzaehler, QStringLiteral("Zeichenzahl: 11"));
    QCOMPARE(ReadValue(f.memo_Klartext), QStringLiteral("Hallo Welt!"));

    TabAndPress(f.btn_Dezimalblock, Qt::Key_Space);
    reads(f.lblCode, QStringLiteral("Dezimalkette: 4310212124725814212987"));
    reads(f.lblBlock, QStringLiteral("Blöcke B: leer"));

    TabAndPress(f.btn_Teilen, Qt::Key_Space);
    reads(f.lblBlock, QStringLiteral("Blöcke B: ") + Blocks);

    TabAndPress(f.btn_Verschlusseln, Qt::Key_Space);
    reads(f.lblCiffre, QStringLiteral("Chiffre C: ") + Cipher);

    TabAndPress(f.btn_Senden, Qt::Key_Return);
    QCOMPARE(f.PageControl1->ActivePage(), f.tab_Empfanger2);
    reads(f.stx_Blocke, QStringLiteral("empfangene Chiffre: ") + Cipher);

    const QStringList passed = TabTo(&f, f.edtD2, MostTabPresses);
    QVERIFY2(QApplication::focusWidget() == f.edtD2, qPrintable(passed.join(u' ')));
    reads(f.edtD2, QStringLiteral("Privater Schlüssel D"));
    Type(QStringLiteral("237"));
    QCOMPARE(ReadValue(f.edtD2).trimmed(), QStringLiteral("237"));

    TabAndPress(f.btn_Entschlusseln, Qt::Key_Space);
    reads(f.lblDechiffre, QStringLiteral("dechiffrierte Blöcke: ") + Blocks);

    TabAndPress(f.btn_Klartext, Qt::Key_Return);
    reads(f.mem_Klartext2, QStringLiteral("entschlüsselter Klartext"));
    QCOMPARE(ReadValue(f.mem_Klartext2), QStringLiteral("Hallo Welt!"));
}

void KeyboardWalkThroughTest::halloWeltByKeysReadsEveryValue()
{
    WalkToTheDecodedText();
}

void KeyboardWalkThroughTest::pagesChangeByKeysAndNewResetsTheReading()
{
    WalkToTheDecodedText();
    if (QTest::currentTestFailed())
        return;
    TForm1& f = window_->Form();

    // From the window, where the last step left the focus, back onto the page.
    const QStringList passed = TabTo(&f, f.mem_Klartext2, MostTabPresses);
    QVERIFY2(QApplication::focusWidget() == f.mem_Klartext2, qPrintable(passed.join(u' ')));
    Press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f.PageControl1->ActivePage(), f.tab_Extra);
    QCOMPARE(ReadName(f.PageControl1->ActivePage()), QStringLiteral("Extra"));
    Press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f.PageControl1->ActivePage(), f.tab_Empfanger1);
    Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.PageControl1->ActivePage(), f.tab_Extra);
    // The steps of page 1 are done and their buttons disabled: the focus waits on the tabs.
    Press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f.PageControl1->ActivePage(), f.tab_Empfanger1);
    Press(Qt::Key_E, Qt::AltModifier);
    QCOMPARE(f.PageControl1->ActivePage(), f.tab_Extra);

    // The accelerator clicks the button the way a click shows, a moment later.
    // qWaitFor rather than QTRY_COMPARE, whose expansion in Qt 6.8 narrows its
    // timeout to int and so fails -Wconversion.
    Press(Qt::Key_N, Qt::AltModifier);
    QVERIFY(QTest::qWaitFor([&] { return f.PageControl1->ActivePage() == f.tab_Empfanger1; }));
    for (TLabel* label : {f.lblp, f.lblq, f.lbln, f.lblE, f.lblD, f.lblzaehler, f.lblCode,
                          f.lblBlock, f.lblCiffre, f.lblDechiffre})
        QVERIFY2(ReadName(label).endsWith(QStringLiteral(": leer")), qPrintable(ReadName(label)));
    QCOMPARE(ReadName(f.stx_Blocke), QStringLiteral("empfangene Chiffre: leer"));

    // A second walk-through by keys from the reset.
    window_->Random().Script({Index23, Index29, 13});
    TabAndPress(f.btn_pqEn, Qt::Key_Space);
    QCOMPARE(ReadName(f.lblD), QStringLiteral("D: 237"));
}

int main(int argc, char** argv)
{
    return RunWidgetTest<KeyboardWalkThroughTest>(argc, argv);
}

#include "keyboard_walk_through_test.moc"

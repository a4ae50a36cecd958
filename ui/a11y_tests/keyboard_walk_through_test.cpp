// SPDX-License-Identifier: GPL-3.0-or-later
// A message walked through the window with the keyboard alone, from the key
// to the decoded text, reading after each step what a screen reader reads.

#include "screen_reader.h"

#include "demo/tests/window_under_test.h"
#include "controls/tbutton.h"
#include "faces/qt/tests/widget_test_main.h"
#include "controls/tlabel.h"
#include "controls/tmaskedit.h"
#include "controls/tmemo.h"
#include "controls/tpagecontrol.h"
#include "controls/tstatictext.h"
#include "controls/ttabsheet.h"
#include "faces/qt/widget_of.h"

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
    QTest::keyClick(KeyTarget(WidgetOf(&window_->Form())), key, modifiers);
}

void KeyboardWalkThroughTest::Type(const QString& text)
{
    QTest::keyClicks(KeyTarget(WidgetOf(&window_->Form())), text);
}

void KeyboardWalkThroughTest::TabAndPress(QWidget* control, Qt::Key key)
{
    const QStringList passed = TabTo(WidgetOf(&window_->Form()), control, MostTabPresses);
    QVERIFY2(QApplication::focusWidget() == control,
             qPrintable(QStringLiteral("Tab did not reach %1, passed: %2")
                            .arg(control->objectName(), passed.join(u' '))));
    Press(key);
}

void KeyboardWalkThroughTest::WalkToTheDecodedText()
{
    const TForm1& f = window_->Form();
    const auto reads = [](QObject* control, const QString& expected) {
        QCOMPARE(ReadName(control), expected);
    };
    reads(WidgetOf(f.lblp), QStringLiteral("p: leer"));
    reads(WidgetOf(f.lblD), QStringLiteral("D: leer"));

    TabAndPress(WidgetOf(f.btn_pqEn), Qt::Key_Space);
    reads(WidgetOf(f.lblp), QStringLiteral("p: 23"));
    reads(WidgetOf(f.lblq), QStringLiteral("q: 29"));
    reads(WidgetOf(f.lbln), QStringLiteral("n: 667"));
    reads(WidgetOf(f.lblE), QStringLiteral("E: 13"));
    reads(WidgetOf(f.lblD), QStringLiteral("D: 237"));

    TabAndPress(WidgetOf(f.btn_Kontakt), Qt::Key_Return);
    QCOMPARE(f.PageControl1->ActivePage(), f.tab_Absender);
    QCOMPARE(QApplication::focusWidget(), WidgetOf(f.memo_Klartext));
    reads(WidgetOf(f.memo_Klartext), QStringLiteral("Klartext"));
    reads(WidgetOf(f.lblzaehler), QStringLiteral("Zeichenzahl: leer"));

    Type(QStringLiteral("Hallo Welt!"));
    reads(WidgetOf(f.lblzaehler), QStringLiteral("Zeichenzahl: 11"));
    QCOMPARE(ReadValue(WidgetOf(f.memo_Klartext)), QStringLiteral("Hallo Welt!"));

    TabAndPress(WidgetOf(f.btn_Dezimalblock), Qt::Key_Space);
    reads(WidgetOf(f.lblCode), QStringLiteral("Dezimalkette: 4310212124725814212987"));
    reads(WidgetOf(f.lblBlock), QStringLiteral("Blöcke B: leer"));

    TabAndPress(WidgetOf(f.btn_Teilen), Qt::Key_Space);
    reads(WidgetOf(f.lblBlock), QStringLiteral("Blöcke B: ") + Blocks);

    TabAndPress(WidgetOf(f.btn_Verschlusseln), Qt::Key_Space);
    reads(WidgetOf(f.lblCiffre), QStringLiteral("Chiffre C: ") + Cipher);

    TabAndPress(WidgetOf(f.btn_Senden), Qt::Key_Return);
    QCOMPARE(f.PageControl1->ActivePage(), f.tab_Empfanger2);
    reads(WidgetOf(f.stx_Blocke), QStringLiteral("empfangene Chiffre: ") + Cipher);

    const QStringList passed = TabTo(WidgetOf(&f), WidgetOf(f.edtD2), MostTabPresses);
    QVERIFY2(QApplication::focusWidget() == WidgetOf(f.edtD2), qPrintable(passed.join(u' ')));
    reads(WidgetOf(f.edtD2), QStringLiteral("Privater Schlüssel D"));
    Type(QStringLiteral("237"));
    QCOMPARE(ReadValue(WidgetOf(f.edtD2)).trimmed(), QStringLiteral("237"));

    TabAndPress(WidgetOf(f.btn_Entschlusseln), Qt::Key_Space);
    reads(WidgetOf(f.lblDechiffre), QStringLiteral("dechiffrierte Blöcke: ") + Blocks);

    TabAndPress(WidgetOf(f.btn_Klartext), Qt::Key_Return);
    reads(WidgetOf(f.mem_Klartext2), QStringLiteral("entschlüsselter Klartext"));
    QCOMPARE(ReadValue(WidgetOf(f.mem_Klartext2)), QStringLiteral("Hallo Welt!"));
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
    const TForm1& f = window_->Form();

    // From the window, where the last step left the focus, back onto the page.
    const QStringList passed = TabTo(WidgetOf(&f), WidgetOf(f.mem_Klartext2), MostTabPresses);
    QVERIFY2(QApplication::focusWidget() == WidgetOf(f.mem_Klartext2), qPrintable(passed.join(u' ')));
    Press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f.PageControl1->ActivePage(), f.tab_Extra);
    QCOMPARE(ReadName(WidgetOf(f.PageControl1->ActivePage())), QStringLiteral("Extra"));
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
    for (const TLabel* label : {f.lblp, f.lblq, f.lbln, f.lblE, f.lblD, f.lblzaehler, f.lblCode,
                          f.lblBlock, f.lblCiffre, f.lblDechiffre})
        QVERIFY2(ReadName(WidgetOf(label)).endsWith(QStringLiteral(": leer")), qPrintable(ReadName(WidgetOf(label))));
    QCOMPARE(ReadName(WidgetOf(f.stx_Blocke)), QStringLiteral("empfangene Chiffre: leer"));

    // A second walk-through by keys from the reset.
    window_->Random().Script({Index23, Index29, 13});
    TabAndPress(WidgetOf(f.btn_pqEn), Qt::Key_Space);
    QCOMPARE(ReadName(WidgetOf(f.lblD)), QStringLiteral("D: 237"));
}

int main(int argc, char** argv)
{
    return RunWidgetTest<KeyboardWalkThroughTest>(argc, argv);
}

#include "keyboard_walk_through_test.moc"

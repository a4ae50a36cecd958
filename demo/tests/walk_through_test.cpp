// SPDX-License-Identifier: GPL-3.0-or-later
// A message walked through the window from the key to the decoded text.

#include "window_under_test.h"

#include "alphabet/decimal_alphabet.h"
#include "demo/block_count.h"
#include "base/failure.h"
#include "faces/qt/cp1252_text.h"
#include "controls/tbutton.h"
#include "faces/qt/tests/widget_test_main.h"
#include "controls/tlabel.h"
#include "controls/tmaskedit.h"
#include "controls/tmemo.h"
#include "controls/tpagecontrol.h"
#include "controls/tstatictext.h"
#include "controls/ttabsheet.h"
#include "faces/qt/widget_of.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

namespace {

// Prime table indexes and E of the key p = 23, q = 29, E = 13 (n = 667, D = 237).
constexpr int Index23 = 8;
constexpr int Index29 = 9;

const QString HalloWeltBlocks = QStringLiteral(" 43 10 21 21 24 72 58 14 21 29 87");
const QString HalloWeltCipher = QStringLiteral(" 60 84 272 272 139 147 29 379 272 174 232");

[[nodiscard]] bool AllVisible(std::initializer_list<const TLabel*> labels)
{
    return std::all_of(labels.begin(), labels.end(), [](const TLabel* l) { return l->Visible(); });
}

[[nodiscard]] bool NoneVisible(std::initializer_list<const TLabel*> labels)
{
    return std::none_of(labels.begin(), labels.end(), [](const TLabel* l) { return l->Visible(); });
}

// The numbers of a block-list text.
[[nodiscard]] QStringList Numbers(const std::string& list)
{
    return Shown(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

class WalkThroughTest : public QObject {
    Q_OBJECT

private slots:
    void halloWeltShowsEveryValueAndEnablesOneStepAfterAnother();
    void wrongD_data();
    void wrongD();
    void decodeStepShowsTheSymbolsDecodedOneByOne_data();
    void decodeStepShowsTheSymbolsDecodedOneByOne();
    void dWithAGapFailsAndKeepsTheFieldDisabled();
    void emptyTextReachesTheEnd();
    void lineBreakCountsTwoAndComesBackAsTwoMarks();
    void fourHundredCharactersFillEveryTable();
    void contactAfterEncodeFailsOnTheFocusAndTheWalkGoesOn();
};

void WalkThroughTest::halloWeltShowsEveryValueAndEnablesOneStepAfterAnother()
{
    WindowUnderTest w;
    TForm1& f = w.Form();
    const auto enabledAfter = [&w](const char* step, const QStringList& expected) {
        QVERIFY2(w.EnabledStepControls() == expected,
                 qPrintable(QStringLiteral("after %1: %2").arg(QLatin1String(step),
                                                               w.EnabledStepControls().join(u' '))));
    };
    enabledAfter("start-up", {"btn_pqEn"});

    w.ChooseKey(Index23, Index29, 13);
    QCOMPARE(w.Random().Reseeds(), 1);
    QCOMPARE(w.Random().Remaining(), 0U);
    QCOMPARE(Shown(f.lblp->Caption()), "23");
    QCOMPARE(Shown(f.lblq->Caption()), "29");
    QCOMPARE(Shown(f.lbln->Caption()), "667");
    QCOMPARE(Shown(f.lblE->Caption()), "13");
    QCOMPARE(Shown(f.lblD->Caption()), "237");
    QVERIFY(f.lblMerken->Visible());
    QCOMPARE(f.PageControl1->ActivePage(), f.tab_Empfanger1);
    enabledAfter("key step", {"btn_Kontakt", "memo_Klartext"});

    w.Click(WidgetOf(f.btn_Kontakt));
    QCOMPARE(f.PageControl1->ActivePage(), f.tab_Absender);
    QCOMPARE(QApplication::focusWidget(), WidgetOf(f.memo_Klartext));
    enabledAfter("contact step", {"memo_Klartext"});

    w.Type(WidgetOf(f.memo_Klartext), QStringLiteral("Hallo Welt!"));
    QCOMPARE(Shown(f.lblzaehler->Caption()), "11");
    enabledAfter("typing", {"memo_Klartext", "btn_Dezimalblock"});

    w.Click(WidgetOf(f.btn_Dezimalblock));
    QCOMPARE(Shown(f.lblCode->Caption()), "4310212124725814212987");
    QVERIFY(f.Label29->Visible());
    QVERIFY(NoneVisible({f.Label30, f.Label31, f.Label32}));
    enabledAfter("encode step", {"btn_Teilen"});

    w.Click(WidgetOf(f.btn_Teilen));
    QCOMPARE(Shown(f.lblBlock->Caption()), HalloWeltBlocks);
    QCOMPARE(w.Demo().ChainLength, 22);
    QVERIFY(AllVisible({f.Label30, f.Label31, f.Label32}));
    QVERIFY(NoneVisible({f.Label39, f.Label40, f.Label41}));
    enabledAfter("split step", {"btn_Verschlusseln"});

    w.Click(WidgetOf(f.btn_Verschlusseln));
    QCOMPARE(Shown(f.lblCiffre->Caption()), HalloWeltCipher);
    QVERIFY(AllVisible({f.Label39, f.Label40, f.Label41}));
    enabledAfter("encryption step", {"btn_Senden"});

    w.Click(WidgetOf(f.btn_Senden));
    QCOMPARE(Shown(f.stx_Blocke->Caption()), HalloWeltCipher);
    QCOMPARE(f.PageControl1->ActivePage(), f.tab_Empfanger2);
    QVERIFY(QApplication::focusWidget() != WidgetOf(f.edtD2));
    enabledAfter("send step", {"edtD2"});

    w.TypeD(QStringLiteral("237"));
    enabledAfter("typing D", {"edtD2", "btn_Entschlusseln"});

    w.Click(WidgetOf(f.btn_Entschlusseln));
    QCOMPARE(Shown(f.lblDechiffre->Caption()), HalloWeltBlocks);
    QCOMPARE(Shown(f.edtD2->Text()), "237");
    QVERIFY(AllVisible({f.Label43, f.Label44, f.Label45}));
    QVERIFY(!f.mem_Klartext2->Visible());
    enabledAfter("decryption step", {"btn_Klartext"});

    w.Click(WidgetOf(f.btn_Klartext));
    QCOMPARE(w.Demo().ReceiverChain, "4310212124725814212987");
    QVERIFY(f.mem_Klartext2->Visible());
    QCOMPARE(Shown(f.mem_Klartext2->Text()), "Hallo Welt!");
    QVERIFY(AllVisible({f.Label46, f.Label47, f.Label48, f.Label49}));
    QCOMPARE(f.PageControl1->ActivePage(), f.tab_Empfanger2);
    enabledAfter("decode step", {});
    QCOMPARE(w.Failures(), QStringList());
}

void WalkThroughTest::wrongD_data()
{
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("decrypted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("failures");
    QTest::addColumn<QString>("textAfterSecondPress");

    QTest::newRow("236") << "236" << " 123 16 81 81 576 123 232 616 81 464 377" << "cv6if;cwwZ6"
                         << QStringList() << QString();
    // D = 0 makes every block 1: eleven ones, read as five pieces 11, one
    // piece 1 and an empty seventh piece. A second press doubles the chain.
    QTest::newRow("00") << "00" << " 1 1 1 1 1 1 1 1 1 1 1" << "bbbbb#"
                        << QStringList{"'' ist kein gültiger Integerwert."}
                        << "bbbbb#bbbbbbbbbbb";
}

void WalkThroughTest::wrongD()
{
    QFETCH(QString, d);
    QFETCH(QString, decrypted);
    QFETCH(QString, text);
    QFETCH(QStringList, failures);
    QFETCH(QString, textAfterSecondPress);

    WindowUnderTest w;
    TForm1& f = w.Form();
    w.ChooseKey(Index23, Index29, 13);
    w.TypeText(QStringLiteral("Hallo Welt!"));
    w.Send();
    w.TypeD(d);
    w.Click(WidgetOf(f.btn_Entschlusseln));
    QCOMPARE(Shown(f.lblDechiffre->Caption()), decrypted);
    QCOMPARE(WidgetOf(f.lblDechiffre)->text(), decrypted);

    // What the memo shows, after a failure too, is the text the step appended.
    w.Click(WidgetOf(f.btn_Klartext));
    QVERIFY(f.mem_Klartext2->Visible());
    QCOMPARE(Shown(f.mem_Klartext2->Text()), text);
    QCOMPARE(WidgetOf(f.mem_Klartext2)->toPlainText(), text);
    QCOMPARE(w.Failures(), failures);
    const bool failed = !failures.isEmpty();
    QCOMPARE(f.btn_Klartext->Enabled(), failed);
    QCOMPARE(NoneVisible({f.Label46, f.Label47, f.Label48, f.Label49}), failed);
    if (!failed)
        return;

    w.Click(WidgetOf(f.btn_Klartext));
    QCOMPARE(w.Demo().ReceiverChain, std::string(22, '1'));
    QCOMPARE(Shown(f.mem_Klartext2->Text()), textAfterSecondPress);
    QCOMPARE(WidgetOf(f.mem_Klartext2)->toPlainText(), textAfterSecondPress);
    QCOMPARE(w.Failures(), failures);
    QVERIFY(!f.btn_Klartext->Enabled());
    QVERIFY(AllVisible({f.Label46, f.Label47, f.Label48, f.Label49}));
}

void WalkThroughTest::decodeStepShowsTheSymbolsDecodedOneByOne_data()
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

// After each press of the decode step the receiver reads, on the screen and
// through a screen reader, what the memo held before with the symbol of every
// piece appended one by one, up to the piece that fails.
void WalkThroughTest::decodeStepShowsTheSymbolsDecodedOneByOne()
{
    QFETCH(QString, text);
    QFETCH(QString, d);
    QFETCH(int, presses);

    WindowUnderTest w;
    const TForm1& f = w.Form();
    w.ChooseKey(Index23, Index29, 13);
    w.TypeText(text);
    w.Send();
    w.TypeD(d);
    w.Click(WidgetOf(f.btn_Entschlusseln));
    qsizetype failures = 0;
    for (int press = 0; press < presses; ++press) {
        std::string expected = f.mem_Klartext2->Text();
        w.Click(WidgetOf(f.btn_Klartext));
        try {
            ChainToText(w.Demo().ReceiverChain, BlockCount(w.Demo()), [&expected](char symbol) { expected += symbol; });
        } catch (const Failure&) {
            ++failures;
        }

        QCOMPARE(Shown(f.mem_Klartext2->Text()), Shown(expected));
        QCOMPARE(WidgetOf(f.mem_Klartext2)->toPlainText(), Cp1252ToQString(expected));
        QCOMPARE(QAccessible::queryAccessibleInterface(WidgetOf(f.mem_Klartext2))->text(QAccessible::Value),
                 Cp1252ToQString(expected));
        QCOMPARE(w.Failures().size(), failures);
    }
}

void WalkThroughTest::dWithAGapFailsAndKeepsTheFieldDisabled()
{
    WindowUnderTest w;
    TForm1& f = w.Form();
    w.ChooseKey(Index23, Index29, 13);
    w.TypeText(QStringLiteral("Hallo Welt!"));
    w.Send();
    w.TypeD(QStringLiteral("12"));
    QTest::keyClick(WidgetOf(f.edtD2), Qt::Key_Right);
    w.Type(WidgetOf(f.edtD2), QStringLiteral("4"));
    QCOMPARE(Shown(f.edtD2->Text()), "12 4");

    const QString failure = QStringLiteral("'12 4' ist kein gültiger Integerwert.");
    w.Click(WidgetOf(f.btn_Entschlusseln));
    QCOMPARE(w.Failures(), QStringList{failure});
    QVERIFY(!f.edtD2->Enabled());
    QCOMPARE(Shown(f.edtD2->Text()), "12 4");
    QVERIFY(f.btn_Entschlusseln->Enabled());
    QVERIFY(!f.btn_Klartext->Enabled());
    QCOMPARE(Shown(f.lblDechiffre->Caption()), "");
    QVERIFY(NoneVisible({f.Label43, f.Label44, f.Label45}));

    // The disabled field cannot be corrected: a second press fails alike.
    w.Click(WidgetOf(f.btn_Entschlusseln));
    QCOMPARE(w.Failures(), (QStringList{failure, failure}));
}

void WalkThroughTest::emptyTextReachesTheEnd()
{
    WindowUnderTest w;
    TForm1& f = w.Form();
    w.ChooseKey(Index23, Index29, 13);
    // A text typed and deleted again leaves the encode step enabled.
    w.TypeText(QStringLiteral("a"));
    QTest::keyClick(WidgetOf(f.memo_Klartext), Qt::Key_Backspace);
    QCOMPARE(Shown(f.lblzaehler->Caption()), "0");
    QVERIFY(f.btn_Dezimalblock->Enabled());

    w.Send();
    QCOMPARE(Shown(f.lblCode->Caption()), "");
    QCOMPARE(Shown(f.lblBlock->Caption()), "");
    QCOMPARE(Shown(f.lblCiffre->Caption()), "");
    QCOMPARE(Shown(f.stx_Blocke->Caption()), "");
    QVERIFY(AllVisible({f.Label29, f.Label30, f.Label31, f.Label32, f.Label39, f.Label40, f.Label41}));
    QCOMPARE(f.PageControl1->ActivePage(), f.tab_Empfanger2);

    w.TypeD(QStringLiteral("237"));
    w.Click(WidgetOf(f.btn_Entschlusseln));
    w.Click(WidgetOf(f.btn_Klartext));
    QCOMPARE(Shown(f.lblDechiffre->Caption()), "");
    QVERIFY(f.mem_Klartext2->Visible());
    QCOMPARE(Shown(f.mem_Klartext2->Text()), "");
    QVERIFY(AllVisible({f.Label43, f.Label44, f.Label45, f.Label46, f.Label47, f.Label48, f.Label49}));
    QCOMPARE(w.EnabledStepControls(), QStringList());
    QCOMPARE(w.Failures(), QStringList());
}

void WalkThroughTest::lineBreakCountsTwoAndComesBackAsTwoMarks()
{
    WindowUnderTest w;
    const TForm1& f = w.Form();
    w.ChooseKey(Index23, Index29, 13);
    w.TypeText(QStringLiteral("ab"));
    QTest::keyClick(WidgetOf(f.memo_Klartext), Qt::Key_Return);
    w.Type(WidgetOf(f.memo_Klartext), QStringLiteral("cd"));
    QCOMPARE(Shown(f.lblzaehler->Caption()), "6");

    w.Send();
    QCOMPARE(Shown(f.lblBlock->Caption()), " 10 11 99 99 12 13");
    w.TypeD(QStringLiteral("237"));
    w.Click(WidgetOf(f.btn_Entschlusseln));
    w.Click(WidgetOf(f.btn_Klartext));
    QCOMPARE(Shown(f.mem_Klartext2->Text()), "ab##cd");
    QCOMPARE(w.Failures(), QStringList());
}

void WalkThroughTest::fourHundredCharactersFillEveryTable()
{
    WindowUnderTest w;
    const TForm1& f = w.Form();
    // The small letters a to z over and over: character i has the code 10 + i mod 26.
    QString text;
    for (int i = 0; i < 400; ++i)
        text += QChar(u'a' + i % 26);
    w.ChooseKey(Index23, Index29, 13);
    w.TypeText(text);
    QCOMPARE(Shown(f.lblzaehler->Caption()), "400");
    w.Send();
    w.TypeD(QStringLiteral("237"));
    w.Click(WidgetOf(f.btn_Entschlusseln));
    w.Click(WidgetOf(f.btn_Klartext));

    const DemoState& demo = w.Demo();
    QCOMPARE(demo.ChainLength, 800);
    const QStringList cipher = Numbers(f.lblCiffre->Caption());
    QCOMPARE(cipher.size(), 400);
    QCOMPARE(Numbers(f.stx_Blocke->Caption()), cipher);
    QCOMPARE(Numbers(f.lblBlock->Caption()).size(), 400);
    for (std::size_t i = 0; i < MaxBlocks; ++i) {
        const int code = 10 + static_cast<int>(i % 26);
        QCOMPARE(demo.Blocks[i], code);
        QCOMPARE(demo.CipherBlocks[i], cipher[static_cast<qsizetype>(i)].toInt());
        QCOMPARE(demo.PlainBlocks[i], code);
    }
    QCOMPARE(Shown(f.mem_Klartext2->Text()), text);
    QCOMPARE(w.Failures(), QStringList());
}

void WalkThroughTest::contactAfterEncodeFailsOnTheFocusAndTheWalkGoesOn()
{
    WindowUnderTest w;
    const TForm1& f = w.Form();
    w.ChooseKey(Index23, Index29, 13);
    w.ShowPage(1);
    w.Type(WidgetOf(f.memo_Klartext), QStringLiteral("Hallo Welt!"));
    w.Click(WidgetOf(f.btn_Dezimalblock));
    w.ShowPage(0);

    w.Click(WidgetOf(f.btn_Kontakt));
    QCOMPARE(w.Failures(),
             QStringList{"Ein deaktiviertes oder unsichtbares Fenster kann nicht den Fokus erhalten."});
    QVERIFY(!f.btn_Kontakt->Enabled());
    QCOMPARE(f.PageControl1->ActivePage(), f.tab_Absender);

    w.Click(WidgetOf(f.btn_Teilen));
    QCOMPARE(Shown(f.lblBlock->Caption()), HalloWeltBlocks);
    QCOMPARE(w.Failures().size(), 1);
}

int main(int argc, char** argv)
{
    return RunWidgetTest<WalkThroughTest>(argc, argv);
}

#include "walk_through_test.moc"

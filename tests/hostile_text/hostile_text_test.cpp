// SPDX-License-Identifier: GPL-3.0-or-later
// Any text a user can type or paste, carried through the whole walk-through:
// the memo keeps what Windows-1252 can hold within its 400 characters, the
// sender's chain has two digits for every character, and the receiver gets
// the text back with "#" exactly where a character lies outside the alphabet.

#include "tests/common/user_text.h"

#include "alphabet/decimal_alphabet.h"
#include "demo/tests/window_under_test.h"
#include "base/cp1252.h"
#include "base/decimal.h"
#include "controls/tbutton.h"
#include "faces/qt/tests/widget_test_main.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "faces/qt/widget_of.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <string>

namespace {

constexpr int MemoLimit = 400;

enum class Entry { Pasted, Typed };

// The key p = 23, q = 29, E = 13 (n = 667, D = 237).
void ChooseTheKey(WindowUnderTest& w)
{
    w.ChooseKey(8, 9, 13);
    w.Click(WidgetOf(w.Form().btn_Kontakt));
}

void Paste(const TMemo& memo, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(WidgetOf(&memo), Qt::Key_V, Qt::ControlModifier);
}

// One key press for each character; a line break is the Enter key.
void TypeKeys(const TMemo& memo, const QString& text)
{
    for (const char32_t character : text.toUcs4()) {
        if (character == U'\n')
            QTest::keyClick(WidgetOf(&memo), Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, WidgetOf(&memo), Qt::Key_unknown, QString::fromUcs4(&character, 1), Qt::NoModifier);
    }
}

// Brings the input into the memo that the contact step reached, pasted or typed.
TMemo& EnterIntoTheMemo(WindowUnderTest& w, Entry entry, const QString& input)
{
    ChooseTheKey(w);
    TMemo& memo = *w.Form().memo_Klartext;
    if (entry == Entry::Pasted)
        Paste(memo, input);
    else
        TypeKeys(memo, input);
    return memo;
}

// A key types no control character: it moves the cursor or does nothing.
[[nodiscard]] QString TypableCharacters(const QString& text)
{
    QString typable;
    for (const char32_t character : text.toUcs4()) {
        if (character == U'\n' || QChar::category(character) != QChar::Other_Control)
            typable += QString::fromUcs4(&character, 1);
    }
    return typable;
}

// The text of the given characters.
[[nodiscard]] QString Characters(std::initializer_list<char32_t> characters)
{
    QString text;
    for (const char32_t character : characters)
        text += QString::fromUcs4(&character, 1);
    return text;
}

// The characters of a range of code points, those where keep says so.
template <class Keep>
[[nodiscard]] QString CodePoints(char32_t first, char32_t last, Keep keep)
{
    QString text;
    for (char32_t character = first; character <= last; ++character) {
        if (keep(character))
            text += QString::fromUcs4(&character, 1);
    }
    return text;
}

[[nodiscard]] QString Letters(int count)
{
    QString letters;
    for (int i = 0; i < count; ++i)
        letters += QChar(u'a' + i % 26);
    return letters;
}

// Sends the memo's text and decrypts it with the right D, then checks the
// chain, the block lists and the text the receiver gets back.
void WalkThroughAndCompare(WindowUnderTest& w, const std::string& text)
{
    const TForm1& f = w.Form();
    QCOMPARE(Shown(f.lblzaehler->Caption()), Shown(IntToStr(static_cast<std::int32_t>(text.size()))));
    w.Send();
    const std::string& chain = w.Demo().SenderChain;
    QCOMPARE(chain.size(), 2 * text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const auto code = EncodeSymbol(text[i]))
            QCOMPARE(chain.substr(2 * i, 2), IntToStr(*code));
    }
    QCOMPARE(Shown(f.lblCode->Caption()), Shown(chain));
    QCOMPARE(Shown(f.lblBlock->Caption()).count(u' '), text.size());
    w.TypeD(QStringLiteral("237"));
    w.Click(WidgetOf(f.btn_Entschlusseln));
    w.Click(WidgetOf(f.btn_Klartext));
    QCOMPARE(Shown(f.lblDechiffre->Caption()), Shown(f.lblBlock->Caption()));
    QCOMPARE(Shown(f.mem_Klartext2->Text()), Shown(ReceivedText(text)));
    QCOMPARE(w.Failures(), QStringList());
}

} // namespace

Q_DECLARE_METATYPE(Entry)

class HostileTextTest : public QObject {
    Q_OBJECT

private slots:
    void textComesBackWithMarks_data();
    void textComesBackWithMarks();
    void pasteOverASelectionAtTheLimit_data();
    void pasteOverASelectionAtTheLimit();
    void noControlCharacterButTabAndLineBreak_data();
    void noControlCharacterButTabAndLineBreak();
};

void HostileTextTest::textComesBackWithMarks_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("input");

    QTest::newRow("every Windows-1252 character, pasted") << Entry::Pasted << AllCp1252Characters();
    QTest::newRow("every Windows-1252 character, typed") << Entry::Typed << AllCp1252Characters();
    for (const CharacterClass& kind : CharactersOutsideCp1252()) {
        const QString input = QStringLiteral("Ab ") + kind.sample + QStringLiteral(" cd");
        QTest::addRow("%s, pasted", qPrintable(kind.name)) << Entry::Pasted << input;
        QTest::addRow("%s, typed", qPrintable(kind.name)) << Entry::Typed << input;
    }
    QString lines;
    while (lines.size() < 500)
        lines += Letters(35) + QStringLiteral("\r\n");
    QTest::newRow("500 characters in lines, pasted") << Entry::Pasted << lines;
    QTest::newRow("500 characters in lines, typed") << Entry::Typed << QString(lines).remove(u'\r');
    QTest::newRow("a line break that does not fit at the limit")
        << Entry::Pasted << Letters(MemoLimit - 1) + QStringLiteral("\nx");
    QTest::newRow("every kind of line break") << Entry::Pasted
                                               << QString::fromUtf8("a\r\nb\rc\nd\u2028e\u2029f\n\rg\r\r\nh");
}

void HostileTextTest::textComesBackWithMarks()
{
    QFETCH(Entry, entry);
    QFETCH(QString, input);

    WindowUnderTest w;
    const TMemo& memo = EnterIntoTheMemo(w, entry, input);
    const std::string expected = MemoTextOf(entry == Entry::Pasted ? input : TypableCharacters(input), MemoLimit);
    QCOMPARE(Shown(memo.Text()), Shown(expected));
    WalkThroughAndCompare(w, expected);
}

void HostileTextTest::pasteOverASelectionAtTheLimit_data()
{
    QTest::addColumn<QString>("full");
    QTest::addColumn<int>("selectedFromTheEnd");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("result");

    const QString letters = Letters(MemoLimit);
    QTest::newRow("ten letters, a longer paste") << letters << 10 << QStringLiteral("0123456789ABCDEF")
                                                 << letters.left(390) + QStringLiteral("0123456789");
    const QString withBreak = Letters(396) + QStringLiteral("\nab");
    QTest::newRow("a line break in the selection makes room for two")
        << withBreak << 3 << QStringLiteral("WXYZ\u20AC") << Letters(396) + QStringLiteral("WXYZ");
    QTest::newRow("a line break pasted where two letters were")
        << letters << 2 << QStringLiteral("\r\nq") << letters.left(398) + QStringLiteral("\n");
    QTest::newRow("characters Windows-1252 cannot hold take no room")
        << letters << 2 << QString::fromUtf8("\U0001F600\u6F22\u00FC\U0001F600x") << letters.left(398) + QString::fromUtf8("\u00FCx");
    QTest::newRow("a composed character takes one place")
        << letters << 1 << QString::fromUtf8("u\u0308") << letters.left(399) + QString::fromUtf8("\u00FC");
}

void HostileTextTest::pasteOverASelectionAtTheLimit()
{
    QFETCH(QString, full);
    QFETCH(int, selectedFromTheEnd);
    QFETCH(QString, pasted);
    QFETCH(QString, result);

    WindowUnderTest w;
    ChooseTheKey(w);
    const TMemo& memo = *w.Form().memo_Klartext;
    Paste(memo, full);
    QCOMPARE(CountedLength(Shown(memo.Text())), MemoLimit);
    // Typing at the limit changes nothing.
    QTest::keyClick(WidgetOf(&memo), 'z');
    QCOMPARE(Shown(memo.Text()), Shown(MemoTextOf(full, MemoLimit)));

    for (int i = 0; i < selectedFromTheEnd; ++i)
        QTest::keyClick(WidgetOf(&memo), Qt::Key_Left, Qt::ShiftModifier);
    Paste(memo, pasted);
    const std::string expected = MemoTextOf(result, MemoLimit);
    QCOMPARE(Shown(memo.Text()), Shown(expected));
    WalkThroughAndCompare(w, expected);
}

void HostileTextTest::noControlCharacterButTabAndLineBreak_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");

    const QString withNulAndBell = QStringLiteral("ab") + Characters({0, 7}) + QStringLiteral("cdefghijkl");
    const QString everyC0 = CodePoints(0, 0x1F, [](char32_t c) { return c != U'\t' && c != U'\n' && c != U'\r'; });
    const QString deleteAndC1 = CodePoints(0x7F, 0x9F, [](char32_t) { return true; });
    // Windows-1252 holds printable characters such as the euro sign at 0x80 to 0x9F.
    QString cp1252High;
    for (int byte = 0x80; byte <= 0x9F; ++byte) {
        if (const char32_t character = Cp1252ToUnicode(static_cast<unsigned char>(byte)); character > 0x9F)
            cp1252High += QString::fromUcs4(&character, 1);
    }
    for (const Entry entry : {Entry::Pasted, Entry::Typed}) {
        const char* const how = entry == Entry::Pasted ? "pasted" : "typed";
        QTest::addRow("NUL and BEL in a text, %s", how) << entry << withNulAndBell << "abcdefghijkl";
        QTest::addRow("every other C0 control, %s", how) << entry << "x" + everyC0 + "y" << "xy";
        QTest::addRow("DEL and the C1 controls, %s", how) << entry << "x" + deleteAndC1 + "y" << "xy";
        QTest::addRow("Windows-1252 at 0x80 to 0x9F, %s", how) << entry << cp1252High << cp1252High;
    }
    QTest::newRow("tabs and line breaks stay, pasted") << Entry::Pasted << QStringLiteral("a\tb\r\nc\nd\re\t")
                                                        << QStringLiteral("a\tb\r\nc\r\nd\r\ne\t");
    QTest::newRow("line breaks stay, typed") << Entry::Typed << QStringLiteral("a\nb\n") << QStringLiteral("a\r\nb\r\n");
}

// What a control character would leave: a memo, a count and a screen reader's
// text with something the user cannot see.
void HostileTextTest::noControlCharacterButTabAndLineBreak()
{
    QFETCH(Entry, entry);
    QFETCH(QString, input);
    QFETCH(QString, text);

    WindowUnderTest w;
    const TMemo& memo = EnterIntoTheMemo(w, entry, input);

    QCOMPARE(Shown(memo.Text()), text);
    QCOMPARE(Shown(w.Form().lblzaehler->Caption()), QString::number(text.size()));
    // A screen reader gets the whole text, its line breaks as the memo shows them.
    const QString read = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QAccessibleInterface* const reader = QAccessible::queryAccessibleInterface(WidgetOf(&memo));
    QCOMPARE(reader->text(QAccessible::Value), read);
    QAccessibleTextInterface* const textReader = reader->textInterface();
    QCOMPARE(textReader->characterCount(), read.size());
    QCOMPARE(textReader->text(0, textReader->characterCount()), read);
}

int main(int argc, char** argv)
{
    return RunWidgetTest<HostileTextTest>(argc, argv);
}

#include "hostile_text_test.moc"

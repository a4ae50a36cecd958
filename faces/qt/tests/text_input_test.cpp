// SPDX-License-Identifier: GPL-3.0-or-later
#include "widget_test_main.h"

#include "base/cp1252.h"
#include "faces/qt/widget_of.h"
#include "controls/tedit.h"
#include "controls/tmemo.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextCursor>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int PlainTextLimit = 400;

// The Windows-1252 bytes of a UTF-8 literal.
[[nodiscard]] std::string Cp1252(const char* utf8)
{
    return Utf8ToCp1252(utf8).value();
}

// Types the text key by key; "\n" is the Enter key.
void Type(QWidget& widget, const QString& text)
{
    for (const char32_t code : text.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        if (character == u'\n') {
            QTest::keyClick(&widget, Qt::Key_Return);
        } else {
            QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, character, Qt::NoModifier);
        }
    }
}

} // namespace

// What the user can bring into a memo and an edit box, and what a step's
// SetText raises.
class TextInputTest : public QObject {
    Q_OBJECT

private slots:
    void memoTakesAtMostItsLimit_data();
    void memoTakesAtMostItsLimit();
    void memoWithoutLimitTakesEverything();
    void keepsOnlyWindows1252_data();
    void keepsOnlyWindows1252();
    void memoTextJoinsLinesWithCrLf();
    void setTextReadsBackEachText();
    void setTextRaisesChangeNestedOnlyOnDifference_data();
    void setTextRaisesChangeNestedOnlyOnDifference();
    void userEditRaisesChange();
};

void TextInputTest::memoTakesAtMostItsLimit_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("textLength");

    const QString twoBreaks = QStringLiteral("a\nb\n");
    QTest::newRow("typing stops at the limit") << QString(398, u'x') << QString() << "abcd" << PlainTextLimit;
    QTest::newRow("two line breaks leave room for 396") << twoBreaks << QString() << QString(400, u'y') << PlainTextLimit;
    QTest::newRow("enter needs room for two") << QString(399, u'x') << QString() << "\n" << 399;
    QTest::newRow("paste of 500 inserts the first 400") << QString() << QString(500, u'z') << QString() << PlainTextLimit;
    QTest::newRow("paste fills up the rest") << QString(390, u'x') << QString(20, u'z') << QString() << PlainTextLimit;
}

void TextInputTest::memoTakesAtMostItsLimit()
{
    QFETCH(QString, start);
    QFETCH(QString, pasted);
    QFETCH(QString, typed);
    QFETCH(int, textLength);

    TMemo memo(nullptr);
    memo.SetMaxLength(PlainTextLimit);
    WidgetOf(&memo)->show();
    Type(*WidgetOf(&memo), start);
    if (!pasted.isEmpty()) {
        QApplication::clipboard()->setText(pasted);
        QTest::keySequence(WidgetOf(&memo), QKeySequence::Paste);
    }
    Type(*WidgetOf(&memo), typed);

    const std::string text = memo.Text();
    QCOMPARE(static_cast<int>(text.size()), textLength);
    const std::string expectedStart = QString(start).replace(u'\n', QStringLiteral("\r\n")).toStdString();
    QCOMPARE(text.substr(0, expectedStart.size()), expectedStart);
    QCOMPARE(text.substr(expectedStart.size()), (pasted + typed).left(textLength - static_cast<int>(expectedStart.size())).toStdString());
}

void TextInputTest::memoWithoutLimitTakesEverything()
{
    TMemo memo(nullptr);
    QApplication::clipboard()->setText(QString(1000, u'z'));
    QTest::keySequence(WidgetOf(&memo), QKeySequence::Paste);

    QCOMPARE(memo.Text(), std::string(1000, 'z'));
}

void TextInputTest::keepsOnlyWindows1252_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<std::string>("memoText");
    QTest::addColumn<std::string>("editText");

    const auto both = [](const char* name, const QString& input, const std::string& text) {
        QTest::newRow(name) << input << text << text;
    };
    both("euro sign is Windows-1252", QStringLiteral("5 €"), Cp1252("5 €"));
    both("umlauts and sharp s", QStringLiteral("Grüße"), Cp1252("Grüße"));
    both("l with stroke never enters", QStringLiteral("łódź"), Cp1252("ód"));
    both("emoji never enters", QStringLiteral("a\U0001F600b"), "ab");
    both("combining diaeresis composes", QStringLiteral("u\u0308ber"), Cp1252("über"));
    both("control characters never enter", QStringLiteral("a\u0007b\u001Bc\u0081d"), "abcd");
    QTest::newRow("line and paragraph separators break lines in the memo only")
        << QStringLiteral("a\u2028b\u2029c") << std::string("a\r\nb\r\nc") << std::string("abc");
}

void TextInputTest::keepsOnlyWindows1252()
{
    QFETCH(QString, input);
    QFETCH(std::string, memoText);
    QFETCH(std::string, editText);

    TMemo memo(nullptr);
    TEdit edit(nullptr);
    QApplication::clipboard()->setText(input);
    QTest::keySequence(WidgetOf(&memo), QKeySequence::Paste);
    QTest::keySequence(WidgetOf(&edit), QKeySequence::Paste);
    QCOMPARE(memo.Text(), memoText);
    QCOMPARE(edit.Text(), editText);

    memo.SetText("");
    edit.SetText("");
    Type(*WidgetOf(&memo), input);
    Type(*WidgetOf(&edit), input);
    QCOMPARE(memo.Text(), memoText);
    QCOMPARE(edit.Text(), editText);
}

void TextInputTest::memoTextJoinsLinesWithCrLf()
{
    TMemo memo(nullptr);
    WidgetOf(&memo)->resize(60, 100);
    WidgetOf(&memo)->show();
    Type(*WidgetOf(&memo), QStringLiteral("eine lange Zeile, die umbricht\nzwei\u00A0"));

    QCOMPARE(memo.Text(), Cp1252("eine lange Zeile, die umbricht\r\nzwei\u00A0"));
    memo.SetText("a\r\nb");
    QCOMPARE(WidgetOf(&memo)->blockCount(), 2);
    QCOMPARE(memo.Text(), std::string("a\r\nb"));
}

// Texts set one after another, growing at the end (appended) or not
// (replaced), each read back exactly and laid out in its lines.
void TextInputTest::setTextReadsBackEachText()
{
    TMemo memo(nullptr);
    const std::vector<std::pair<std::string, int>> texts{
        {"a", 1}, {"ab", 1}, {"ab\r\n", 2}, {"ab\r\ncd", 2}, {"ab\r\ncd#\r\n\r\n", 4},
        {"x", 1}, {"", 1}, {"\xFC\x80", 1}};
    for (const auto& [text, lines] : texts) {
        memo.SetText(text);
        QCOMPARE(memo.Text(), text);
        QCOMPARE(WidgetOf(&memo)->blockCount(), lines);
    }
}

void TextInputTest::setTextRaisesChangeNestedOnlyOnDifference_data()
{
    QTest::addColumn<std::string>("held");
    QTest::addColumn<std::string>("set");
    QTest::addColumn<bool>("changes");
    QTest::addColumn<std::string>("text");

    const std::string twoLines = "a\r\nb";
    QTest::newRow("empty on empty") << std::string() << std::string() << false << std::string();
    QTest::newRow("new text") << std::string() << std::string("Hallo") << true << std::string("Hallo");
    QTest::newRow("same text") << std::string("Hallo") << std::string("Hallo") << false << std::string("Hallo");
    QTest::newRow("line feed for the held line break") << twoLines << std::string("a\nb") << false << twoLines;
    QTest::newRow("carriage return for the held line break") << twoLines << std::string("a\rb") << false << twoLines;
    QTest::newRow("one more line break") << twoLines << std::string("a\n\nb") << true << std::string("a\r\n\r\nb");
}

void TextInputTest::setTextRaisesChangeNestedOnlyOnDifference()
{
    QFETCH(std::string, held);
    QFETCH(std::string, set);
    QFETCH(bool, changes);
    QFETCH(std::string, text);

    TMemo memo(nullptr);
    memo.SetText(held);
    WidgetOf(&memo)->moveCursor(QTextCursor::End);
    const int cursorPosition = WidgetOf(&memo)->textCursor().position();
    int changeCount = 0;
    std::string seen;
    memo.OnChange = [&](TObject* sender) {
        ++changeCount;
        seen = static_cast<TMemo*>(sender)->Text();
    };

    memo.SetText(set);

    // Nested: the handler ran before SetText returned, once, and saw the
    // text as the memo holds it.
    QCOMPARE(changeCount, changes ? 1 : 0);
    QCOMPARE(memo.Text(), text);
    if (changes) {
        QCOMPARE(seen, text);
    } else {
        // The document was not set again: the cursor stays where it was.
        QCOMPARE(WidgetOf(&memo)->textCursor().position(), cursorPosition);
    }
}

void TextInputTest::userEditRaisesChange()
{
    TMemo memo(nullptr);
    std::vector<std::string> seen;
    memo.OnChange = [&](TObject*) { seen.push_back(memo.Text()); };

    QTest::keyClicks(WidgetOf(&memo), "ab");
    QTest::keyClick(WidgetOf(&memo), Qt::Key_Backspace);
    Type(*WidgetOf(&memo), QStringLiteral("ł"));

    QCOMPARE(seen, (std::vector<std::string>{"a", "ab", "a"}));
}

int main(int argc, char** argv)
{
    return RunWidgetTest<TextInputTest>(argc, argv);
}

#include "text_input_test.moc"

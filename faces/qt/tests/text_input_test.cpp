// SPDX-License-Identifier: GPL-3.0-or-later
#include "widget_test_main.h"

#include "base/cp1252.h"
#include "faces/qt/cp1252_text.h"
#include "faces/qt/widget_of.h"
#include "controls/tedit.h"
#include "controls/tmemo.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <initializer_list>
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
    void movesOverLaidOutLinesAreTheWidgets();
    void widgetsSelectionIsTheControls();
    void inputMethodCommitIsTyped_data();
    void inputMethodCommitIsTyped();
    void dropIsTypedWhereItFalls();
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

// Home, End and the vertical moves follow the lines the widget laid out; the
// memo types where they left the cursor.
void TextInputTest::movesOverLaidOutLinesAreTheWidgets()
{
    TMemo memo(nullptr);
    QPlainTextEdit& widget = *WidgetOf(&memo);
    widget.resize(80, 200);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    Type(widget, QStringLiteral("eine lange Zeile, die umbricht\nzwei"));
    const int firstLineLength = widget.document()->firstBlock().layout()->lineAt(0).textLength();
    QVERIFY(firstLineLength < 30);

    QTest::keyClick(&widget, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(&widget, Qt::Key_End);
    const int lineEnd = widget.textCursor().position();
    QVERIFY(lineEnd > 0 && lineEnd <= firstLineLength);
    QCOMPARE(memo.State().Cursor(), lineEnd);
    Type(widget, QStringLiteral("#"));
    QCOMPARE(memo.Text().find('#'), static_cast<std::size_t>(lineEnd));

    // From the end of "zwei" one line up is the last line of the paragraph before.
    QTest::keyClick(&widget, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&widget, Qt::Key_Up);
    Type(widget, QStringLiteral("$"));
    QVERIFY(memo.Text().find('$') > memo.Text().find('#'));
    QVERIFY(memo.Text().find('$') < memo.Text().find("\r\n"));
}

// A selection the widget made, as the mouse makes it, is the one the next key replaces.
void TextInputTest::widgetsSelectionIsTheControls()
{
    TMemo memo(nullptr);
    TEdit edit(nullptr);
    memo.SetText("ab\r\ncd");
    edit.SetText("abcd");
    QTextCursor selection(WidgetOf(&memo)->document());
    selection.setPosition(4);
    selection.setPosition(1, QTextCursor::KeepAnchor);
    WidgetOf(&memo)->setTextCursor(selection);
    WidgetOf(&edit)->setSelection(3, -2);

    QCOMPARE(memo.State().Anchor(), 4);
    QCOMPARE(memo.State().Cursor(), 1);
    QCOMPARE(edit.State().Anchor(), 3);
    QCOMPARE(edit.State().Cursor(), 1);
    Type(*WidgetOf(&memo), QStringLiteral("x"));
    Type(*WidgetOf(&edit), QStringLiteral("x"));
    QCOMPARE(memo.Text(), std::string("axd"));
    QCOMPARE(edit.Text(), std::string("axd"));
    QCOMPARE(WidgetOf(&memo)->toPlainText(), QStringLiteral("axd"));
    QCOMPARE(WidgetOf(&edit)->text(), QStringLiteral("axd"));
}

void TextInputTest::inputMethodCommitIsTyped_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("replacementStart");
    QTest::addColumn<int>("replacementLength");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<std::string>("text");

    QTest::newRow("a committed character") << QStringLiteral("Gr") << 0 << 0 << QStringLiteral("\u00FC") << Cp1252("Grü");
    QTest::newRow("a mark composes with the character before") << QStringLiteral("Gru") << 0 << 0 << QStringLiteral("\u0308")
                                                                << Cp1252("Grü");
    QTest::newRow("a word taken back and replaced") << QStringLiteral("ein Wrot") << -4 << 4 << QStringLiteral("Wort")
                                                    << std::string("ein Wort");
    QTest::newRow("a word taken back and deleted") << QStringLiteral("ein Wrot") << -4 << 4 << QString() << std::string("ein ");
    QTest::newRow("what Windows-1252 lacks stays out") << QStringLiteral("ab") << 0 << 0 << QStringLiteral("\u4E2D")
                                                       << std::string("ab");
}

void TextInputTest::inputMethodCommitIsTyped()
{
    QFETCH(QString, start);
    QFETCH(int, replacementStart);
    QFETCH(int, replacementLength);
    QFETCH(QString, commit);
    QFETCH(std::string, text);

    TMemo memo(nullptr);
    TEdit edit(nullptr);
    for (QWidget* widget : std::initializer_list<QWidget*>{WidgetOf(&memo), WidgetOf(&edit)}) {
        Type(*widget, start);
        QInputMethodEvent event(QString(), {});
        event.setCommitString(commit, replacementStart, replacementLength);
        QCoreApplication::sendEvent(widget, &event);
    }
    QCOMPARE(memo.Text(), text);
    QCOMPARE(edit.Text(), text);
    QCOMPARE(WidgetOf(&edit)->text(), Cp1252ToQString(text));
}

// A text dropped from elsewhere is typed where it falls: here before the first character.
void TextInputTest::dropIsTypedWhereItFalls()
{
    TMemo memo(nullptr);
    TEdit edit(nullptr);
    memo.SetMaxLength(5);
    memo.SetText("abc");
    edit.SetText("abc");
    QMimeData dropped;
    dropped.setText(QStringLiteral("x\u0007yz"));
    for (QWidget* widget : std::initializer_list<QWidget*>{WidgetOf(&memo)->viewport(), WidgetOf(&edit)}) {
        // As a drag brings it: it enters first.
        QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction | Qt::MoveAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &enter);
        QDropEvent drop(QPointF(1, 1), Qt::CopyAction | Qt::MoveAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &drop);
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
    }
    QCOMPARE(QString::fromStdString(memo.Text()), QStringLiteral("xyabc"));
    QCOMPARE(edit.Text(), std::string("xyzabc"));
}

int main(int argc, char** argv)
{
    return RunWidgetTest<TextInputTest>(argc, argv);
}

#include "text_input_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/tmemo.h"

#include "platform/widgets/cp1252_text.h"
#include "platform/widgets/tapplication.h"
#include "platform/widgets/typed_text.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <numeric>

namespace {

// The text as the memo holds it: every line break, "\r\n", "\r" or "\n", as "\r\n".
[[nodiscard]] std::string WithCrLfLineBreaks(const std::string& text)
{
    // Most texts have none; two vectorised searches say so faster than
    // find_first_of, which looks each character up in the set.
    if (text.find('\n') == std::string::npos && text.find('\r') == std::string::npos) {
        return text;
    }
    std::string held;
    held.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t lineBreak = text.find_first_of("\r\n"); lineBreak != std::string::npos;
         lineBreak = text.find_first_of("\r\n", start)) {
        held.append(text, start, lineBreak - start);
        held += "\r\n";
        start = lineBreak + (text.compare(lineBreak, 2, "\r\n") == 0 ? 2 : 1);
    }
    held.append(text, start);
    return held;
}

[[nodiscard]] bool IsLineBreak(QChar character)
{
    return character == u'\n' || character == QChar::ParagraphSeparator || character == QChar::LineSeparator;
}

// The length as Text counts it: a line break is two characters, "\r\n".
[[nodiscard]] int CountedLength(const QString& text)
{
    return std::accumulate(text.begin(), text.end(), 0,
                           [](int length, QChar character) { return length + (IsLineBreak(character) ? 2 : 1); });
}

// The leading characters of the text that fit into room counted characters.
[[nodiscard]] QString FittingStart(const QString& text, int room)
{
    qsizetype taken = 0;
    for (; taken < text.size(); ++taken) {
        room -= IsLineBreak(text.at(taken)) ? 2 : 1;
        if (room < 0) {
            break;
        }
    }
    return text.left(taken);
}

// Text from the user with every kind of line break as one "\n".
[[nodiscard]] QString WithPlainLineBreaks(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

} // namespace

TMemo::TMemo(QWidget* parent)
    : QPlainTextEdit(parent)
    , TControl(static_cast<QWidget&>(*this))
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { UserTextChanged(); });
}

std::string TMemo::Text() const
{
    if (pendingText_) {
        return *pendingText_;
    }
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return QStringToCp1252(text);
}

void TMemo::SetText(const std::string& cp1252Text)
{
    // A held-back text is compared as it is, without the copy Text() returns.
    if (pendingText_ ? cp1252Text == *pendingText_ : cp1252Text == Text()) {
        return;
    }
    pendingText_ = WithCrLfLineBreaks(cp1252Text);
    lastText_ = *pendingText_;
    RequestViewUpdate();
    if (OnChange) {
        OnChange(this);
    }
}

void TMemo::ApplyViewUpdate()
{
    if (!pendingText_) {
        return;
    }
    const QSignalBlocker blocker(this);
    setPlainText(WithPlainLineBreaks(Cp1252ToQString(*pendingText_)));
    pendingText_.reset();
}

int TMemo::MaxLength() const
{
    return maxLength_;
}

void TMemo::SetMaxLength(int maxLength)
{
    maxLength_ = maxLength;
}

bool TMemo::WordWrap() const
{
    return lineWrapMode() == QPlainTextEdit::WidgetWidth;
}

void TMemo::SetWordWrap(bool wordWrap)
{
    setLineWrapMode(wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::SetScrollBars(TScrollStyle scrollBars)
{
    const bool horizontal = scrollBars == TScrollStyle::ssHorizontal || scrollBars == TScrollStyle::ssBoth;
    const bool vertical = scrollBars == TScrollStyle::ssVertical || scrollBars == TScrollStyle::ssBoth;
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        InsertUserText(QStringLiteral("\n"));
        return;
    }
    const QString typed = TypedText(*event);
    if (!typed.isEmpty()) {
        InsertUserText(typed);
        return;
    }
    // Qt would insert the text of some other keys itself (format and private
    // use characters, a tab), past the filter and the limit: it gets the key
    // without its text.
    QKeyEvent withoutText(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                          event->nativeVirtualKey(), event->nativeModifiers(), QString(), event->isAutoRepeat(),
                          static_cast<quint16>(event->count()));
    QPlainTextEdit::keyPressEvent(&withoutText);
    event->setAccepted(withoutText.isAccepted());
}

void TMemo::inputMethodEvent(QInputMethodEvent* event)
{
    if (event->commitString().isEmpty()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    InsertUserText(event->commitString());
    event->accept();
}

void TMemo::insertFromMimeData(const QMimeData* source)
{
    if (source->hasText()) {
        InsertUserText(source->text());
    }
}

void TMemo::InsertUserText(const QString& input)
{
    QTextCursor cursor = textCursor();
    QString composed = input;
    if (!cursor.hasSelection() && cursor.position() > 0 && !input.isEmpty() && input.front().isMark()) {
        // A combining mark composes with the character before it.
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
        composed.prepend(cursor.selectedText());
    }
    QString text = AcceptedInput(WithPlainLineBreaks(composed));
    if (maxLength_ > 0) {
        const int held = CountedLength(document()->toRawText()) - CountedLength(cursor.selectedText());
        text = FittingStart(text, maxLength_ - held);
    }
    if (text.isEmpty()) {
        return;
    }
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void TMemo::UserTextChanged()
{
    std::string text = Text();
    if (text == lastText_) {
        return;
    }
    lastText_ = std::move(text);
    TApplication::Instance().Dispatch(this, OnChange);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/tmemo.h"

#include "controls/memo_text.h"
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

#include <utility>

// Holds a multi-line text that can be in two places: pendingText_ after the program sets it, and
// the Qt document once ApplyViewUpdate has moved it there. Text reads the pending copy first.
// Keys, committed input method text and pastes meet in InsertUserText, which filters them, applies
// the limit and edits the document; its textChanged signal then leads to UserTextChanged and
// OnChange. lastText_ is the text last reported or set, against which that signal is checked.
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
    return WithCrLfLineBreaks(QtLinesToCp1252(document()->toRawText()));
}

void TMemo::SetText(const std::string& cp1252Text)
{
    // Compared as it is held, so that another form of the same line breaks
    // changes nothing; a held-back text without the copy Text() returns.
    std::string held = WithCrLfLineBreaks(cp1252Text);
    if (pendingText_ ? held == *pendingText_ : held == Text()) {
        return;
    }
    pendingText_ = std::move(held);
    // Copied from pendingText_ because held has just been moved from. User changes are compared
    // with this text from now on.
    lastText_ = *pendingText_;
    RequestViewUpdate();
    // Runs last, so a handler that calls Text() already gets the new text, even though the
    // document still shows the old one.
    if (OnChange) {
        OnChange(this);
    }
}

void TMemo::ApplyViewUpdate()
{
    if (!pendingText_) {
        return;
    }
    // SetText has already run OnChange for this text, so textChanged must not report it again.
    const QSignalBlocker blocker(this);
    setPlainText(Cp1252LinesToQString(*pendingText_));
    // Cleared only after the document is filled; from here on Text() reads the document.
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
    // A bar is either always shown or never: ssVertical shows the vertical one even for an empty
    // text.
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::keyPressEvent(QKeyEvent* event)
{
    // The modifiers are not looked at, so Shift+Enter also makes an ordinary line break and not
    // the line separator Qt would insert.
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
    // Passes the base class's answer back to the real event, so a key it ignored still goes on to
    // the parent.
    event->setAccepted(withoutText.isAccepted());
}

void TMemo::inputMethodEvent(QInputMethodEvent* event)
{
    // Text still being composed is only displayed by the base class; it takes the path of user
    // input once it is committed.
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
        // With "e" before the cursor, a typed U+0301 is handed on as "e" plus the mark, and the
        // insertion below replaces the selected "e".
        composed.prepend(cursor.selectedText());
    }
    // The memo's characters that stay: all but the selection the input replaces.
    const std::size_t kept = CountedLength(QtLinesToCp1252(document()->toRawText()))
                             - CountedLength(QtLinesToCp1252(cursor.selectedText()));
    const std::string inserted = InsertedUserText(Cp1252Input(composed), kept, maxLength_);
    // cursor is a copy of the memo's cursor, so leaving here changes neither the text nor the
    // visible selection, even if it was widened for a mark.
    if (inserted.empty()) {
        return;
    }
    cursor.insertText(Cp1252LinesToQString(inserted));
    setTextCursor(cursor);
    ensureCursorVisible();
}

void TMemo::UserTextChanged()
{
    std::string text = Text();
    // Qt also emits textChanged when only the formatting changes; such a signal ends here.
    if (text == lastText_) {
        return;
    }
    // Updated before the dispatch, so that a handler causing another signal with the same text
    // does not report it twice.
    lastText_ = std::move(text);
    TApplication::Instance().Dispatch(this, OnChange);
}

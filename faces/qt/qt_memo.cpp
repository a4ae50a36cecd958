// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/qt_memo.h"

#include "controls/memo_text.h"
#include "controls/tmemo.h"
#include "faces/qt/cp1252_text.h"
#include "faces/qt/typed_text.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>

QtMemo::QtMemo(TMemo& memo, QWidget* parent)
    : QtView(memo, parent)
    , memo_(memo)
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!memo_.UserEdited(document()->toRawText().toStdString())) {
            ShowText(memo_.Text());
        }
    });
}

void QtMemo::ShowState()
{
    ShowText(memo_.Text());
}

void QtMemo::ShowText(const std::string& text)
{
    const QSignalBlocker blocker(this);
    setPlainText(Cp1252ToQString(WithLfLineBreaks(text)));
}

void QtMemo::ShowWordWrap(bool wordWrap)
{
    setLineWrapMode(wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void QtMemo::ShowScrollBars(TScrollStyle scrollBars)
{
    const bool horizontal = scrollBars == TScrollStyle::ssHorizontal || scrollBars == TScrollStyle::ssBoth;
    const bool vertical = scrollBars == TScrollStyle::ssVertical || scrollBars == TScrollStyle::ssBoth;
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void QtMemo::keyPressEvent(QKeyEvent* event)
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

void QtMemo::inputMethodEvent(QInputMethodEvent* event)
{
    if (event->commitString().isEmpty()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    InsertUserText(event->commitString());
    event->accept();
}

void QtMemo::insertFromMimeData(const QMimeData* source)
{
    if (source->hasText()) {
        InsertUserText(source->text());
    }
}

void QtMemo::InsertUserText(const QString& input)
{
    QTextCursor cursor = textCursor();
    QTextCursor before(document());
    before.setPosition(cursor.selectionStart());
    before.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    const AcceptedInsertion inserted = memo_.InsertedInput(input.toStdString(), cursor.selectedText().toStdString(),
                                                           before.selectedText().toStdString());
    if (inserted.text.empty()) {
        return;
    }
    if (inserted.replacesCharacterBefore) {
        cursor = before;
    }
    cursor.insertText(Cp1252ToQString(WithLfLineBreaks(inserted.text)));
    setTextCursor(cursor);
    ensureCursorVisible();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/qt_memo.h"

#include "controls/memo_text.h"
#include "controls/tmemo.h"
#include "faces/qt/cp1252_text.h"
#include "faces/qt/field_input.h"
#include "faces/qt/key_translation.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

QtMemo::QtMemo(TMemo& memo, QWidget* parent)
    : QtView(memo, parent)
    , memo_(memo)
{
    // The memo keeps the undo.
    setUndoRedoEnabled(false);
    connect(document(), &QTextDocument::contentsChanged, this, [this] { changedByTheWidget_ = !showing_; });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &QtMemo::FollowSelection);
    connect(this, &QPlainTextEdit::selectionChanged, this, &QtMemo::FollowSelection);
}

void QtMemo::ShowState()
{
    const QScopedValueRollback showing(showing_, true);
    const TextEditState& state = memo_.State();
    ShowText(Cp1252ToQString(WithLfLineBreaks(state.Text())));
    QTextCursor cursor(document());
    cursor.setPosition(state.Anchor());
    cursor.setPosition(state.Cursor(), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void QtMemo::ShowText(const QString& text)
{
    // The document holds each line break as a paragraph separator.
    const QString shown = document()->toRawText();
    const QString wanted = QString(text).replace(u'\n', QChar::ParagraphSeparator);
    if (shown == wanted) {
        return;
    }
    const auto common = static_cast<qsizetype>(std::min(shown.size(), wanted.size()));
    qsizetype start = 0;
    while (start < common && shown[start] == wanted[start]) {
        ++start;
    }
    qsizetype end = 0;
    while (end < common - start && shown[shown.size() - 1 - end] == wanted[wanted.size() - 1 - end]) {
        ++end;
    }
    QTextCursor replaced(document());
    replaced.setPosition(static_cast<int>(start));
    replaced.setPosition(static_cast<int>(shown.size() - end), QTextCursor::KeepAnchor);
    replaced.insertText(text.mid(start, wanted.size() - start - end));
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
    // A key the window left (TForm::KeyDown), or one for a memo outside any
    // window: the memo's own keys, then the widget moves over the lines it
    // laid out; a key binding of its own that would edit the text changes nothing.
    if (memo_.KeyPressed(KeyStrokeOf(*event))) {
        return;
    }
    QKeyEvent withoutText = WithoutText(*event);
    QPlainTextEdit::keyPressEvent(&withoutText);
    event->setAccepted(withoutText.isAccepted());
    KeepTheMemosText();
}

void QtMemo::inputMethodEvent(QInputMethodEvent* event)
{
    CommitInto(memo_, *event, textCursor().position());
    // What the method still composes is shown at the cursor, outside the text.
    const QTextCursor cursor = textCursor();
    cursor.block().layout()->setPreeditArea(cursor.positionInBlock(), event->preeditString());
    viewport()->update();
    event->accept();
}

void QtMemo::mouseMoveEvent(QMouseEvent* event)
{
    // A drag of the selection out of the memo moves nothing out of it.
    QPlainTextEdit::mouseMoveEvent(event);
    KeepTheMemosText();
}

void QtMemo::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        setTextCursor(cursorForPosition(event->position().toPoint()));
        PasteInto(memo_, QClipboard::Selection);
        event->accept();
        return;
    }
    QPlainTextEdit::mouseReleaseEvent(event);
}

void QtMemo::dropEvent(QDropEvent* event)
{
    setTextCursor(cursorForPosition(event->position().toPoint()));
    DropInto(memo_, *event);
}

void QtMemo::contextMenuEvent(QContextMenuEvent* event)
{
    PopUpEditMenu(*this, memo_, memo_.State().HasSelection(), memo_.State().CanUndo(), event->globalPos());
}

void QtMemo::FollowSelection()
{
    if (!showing_) {
        static_cast<void>(memo_.Perform(SelectCommand(textCursor().anchor(), textCursor().position())));
    }
}

void QtMemo::KeepTheMemosText()
{
    if (changedByTheWidget_) {
        changedByTheWidget_ = false;
        ShowState();
    }
}

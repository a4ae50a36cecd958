// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/tmaskedit.h"

#include "controls/control_failures.h"
#include "controls/focus_exit.h"
#include "platform/widgets/cp1252_text.h"
#include "platform/widgets/tapplication.h"
#include "platform/widgets/typed_text.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>

// Keeps a line edit in step with state_, which owns the content, cursor and selection. Typing,
// deleting, clipboard and menu commands change state_ first, and Edited then shows the result,
// beeps and reports the change. Cursor moves run the other way: the line edit makes them and
// FollowSelection copies them into state_. The showing_ flag keeps the two directions apart. Enter
// and Tab ask FocusMayLeave first, and CheckFocusExit refuses by throwing.
TMaskEdit::TMaskEdit(QWidget* parent)
    : QLineEdit(parent)
    , TControl(static_cast<QWidget&>(*this))
{
    setMaxLength(MaskEditState::PositionCount);
    // Dropped text and input method text would reach the line edit without passing through state_.
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    Show();
    connect(this, &QLineEdit::cursorPositionChanged, this, &TMaskEdit::FollowSelection);
    connect(this, &QLineEdit::selectionChanged, this, &TMaskEdit::FollowSelection);
}

std::string TMaskEdit::Text() const
{
    return state_.Text();
}

void TMaskEdit::SetText(const std::string& cp1252Text)
{
    if (!state_.SetText(cp1252Text)) {
        return;
    }
    Show();
    // Called directly and not through Dispatch, after Show, so the handler finds the new content
    // in the field and has finished when SetText returns.
    if (OnChange) {
        OnChange(this);
    }
}

bool TMaskEdit::Modified() const
{
    return state_.Modified();
}

void TMaskEdit::SelectAll()
{
    state_.SelectAll();
    Show();
}

void TMaskEdit::CheckFocusExit()
{
    if (state_.Check()) {
        return;
    }
    // The focus has not left yet: whatever asked keeps it here.
    Show();
    // Show has to come before the throw, which ends the method; it brings the cursor that the
    // check placed into view.
    QApplication::beep();
    throw EditMaskFailure();
}

void TMaskEdit::DiscardRefusedChange()
{
    const bool changed = state_.DropRefusedChange();
    Show();
    if (changed && OnChange) {
        OnChange(this);
    }
}

void TMaskEdit::keyPressEvent(QKeyEvent* event)
{
    // The shortcuts are matched before the single keys because they can share a key: where
    // Shift+Delete means Cut, the switch below would take it for a plain Delete.
    if (event->matches(QKeySequence::Cut)) {
        Cut();
    } else if (event->matches(QKeySequence::Copy)) {
        Copy();
    } else if (event->matches(QKeySequence::Paste)) {
        Paste();
    } else if (event->matches(QKeySequence::SelectAll)) {
        SelectAll();
    } else {
        switch (event->key()) {
        case Qt::Key_Backspace:
            Edited(state_.Backspace());
            break;
        case Qt::Key_Delete:
            Edited(state_.Delete());
            break;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
            // The line edit moves its own cursor here; its signals then bring the new position to
            // state_ through FollowSelection.
            QLineEdit::keyPressEvent(event);
            break;
        case Qt::Key_Escape:
            // An Esc with nothing to restore goes on to the window.
            if (const MaskEditEscape escape = state_.Escape(); escape.used) {
                Edited({escape.changed, false});
            } else {
                event->ignore();
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter checks the content as a focus move would; what passes goes on to the window.
            if (FocusMayLeave(this, FocusRequest::ByUser)) {
                // Ignoring the event hands Enter to the parent; after a refusal it stays accepted,
                // so the window does not act on it.
                event->ignore();
            }
            break;
        default:
            if (const QString typed = TypedText(*event); !typed.isEmpty()) {
                Type(typed);
            } else {
                event->ignore();
            }
            break;
        }
    }
}

void TMaskEdit::focusInEvent(QFocusEvent* event)
{
    // Coming back from another window (the failure box of a refusal among
    // them) or from a menu is no move into the field.
    const Qt::FocusReason reason = event->reason();
    const bool returned = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    state_.FocusArrived(returned ? FocusArrival::Returned : FocusArrival::MovedIn);
    // Comes after state_ has learned of the arrival: on a Tab move the line edit selects its text,
    // and FollowSelection carries that selection into state_.
    QLineEdit::focusInEvent(event);
}

void TMaskEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button would paste the selection around the rules of the field.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    // A press that is dragged out of the field and released there is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        TApplication::Instance().Dispatch(this, OnClick);
    }
}

// Replaces the line edit's own menu, whose actions would edit the text without state_. Cut, Copy
// and Delete need a selection, Paste a clipboard with text.
void TMaskEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu;
    const bool selected = state_.HasSelection();
    // The labels use the translation context "QLineEdit", so Qt's own translations of these
    // entries apply.
    menu.addAction(QCoreApplication::translate("QLineEdit", "Cu&t"), this, [this] { Cut(); })->setEnabled(selected);
    menu.addAction(QCoreApplication::translate("QLineEdit", "&Copy"), this, [this] { Copy(); })->setEnabled(selected);
    menu.addAction(QCoreApplication::translate("QLineEdit", "&Paste"), this, [this] { Paste(); })
        ->setEnabled(!QApplication::clipboard()->text().isEmpty());
    menu.addAction(QCoreApplication::translate("QLineEdit", "Delete"), this, [this] { Edited(state_.Delete()); })
        ->setEnabled(selected);
    menu.addSeparator();
    menu.addAction(QCoreApplication::translate("QLineEdit", "Select All"), this, [this] { SelectAll(); });
    menu.exec(event->globalPos());
}

bool TMaskEdit::focusNextPrevChild(bool next)
{
    if (!FocusMayLeave(this, FocusRequest::ByUser)) {
        // True tells Qt that the Tab key has been dealt with, so the focus stays here.
        return true;
    }
    return QLineEdit::focusNextPrevChild(next);
}

void TMaskEdit::FollowSelection()
{
    if (showing_) {
        return;
    }
    const int cursor = cursorPosition();
    if (!hasSelectedText()) {
        state_.Select(cursor, cursor);
        return;
    }
    // The anchor is the end of the selection away from the cursor: with 1 to 3 selected and the
    // cursor at 1, the anchor is 3.
    const int anchor = cursor == selectionStart() ? selectionEnd() : selectionStart();
    state_.Select(anchor, cursor);
}

void TMaskEdit::Show()
{
    // setText and the cursor calls below emit the signals FollowSelection listens to; without the
    // flag it would overwrite state_ with a half-shown position. The rollback restores the flag on
    // every way out.
    const QScopedValueRollback showing(showing_, true);
    // Equal text is not set again, since setText also clears the line edit's undo history and
    // moves its cursor.
    if (const QString content = Cp1252ToQString(state_.Content()); content != text()) {
        setText(content);
    }
    if (state_.HasSelection()) {
        // The length is negative when the cursor is before the anchor: anchor 3 and cursor 1 give
        // setSelection(3, -2), which leaves the cursor at 1.
        setSelection(state_.Anchor(), state_.Cursor() - state_.Anchor());
    } else {
        setCursorPosition(state_.Cursor());
    }
}

// The field is up to date before OnChange goes out. One outcome can carry both a refusal and a
// change, so the two are tested separately.
void TMaskEdit::Edited(MaskEditOutcome outcome)
{
    Show();
    if (outcome.refused) {
        QApplication::beep();
    }
    if (outcome.changed) {
        TApplication::Instance().Dispatch(this, OnChange);
    }
}

void TMaskEdit::Type(const QString& characters)
{
    Edited(state_.Type(QStringToCp1252(characters)));
}

void TMaskEdit::Cut()
{
    const MaskEditCut cut = state_.Cut();
    // With nothing cut, the clipboard keeps what it had.
    if (!cut.clipboardText.empty()) {
        QApplication::clipboard()->setText(Cp1252ToQString(cut.clipboardText));
    }
    Edited({cut.changed, false});
}

void TMaskEdit::Copy()
{
    if (const std::string selected = state_.SelectedText(); !selected.empty()) {
        QApplication::clipboard()->setText(Cp1252ToQString(selected));
    }
}

void TMaskEdit::Paste()
{
    // Pasted text goes through the same rules as typed text and as one edit, so a paste beeps and
    // reports a change at most once.
    Type(QApplication::clipboard()->text());
}

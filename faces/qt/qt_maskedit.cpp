// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/qt_maskedit.h"

#include "controls/tmaskedit.h"

#include "controls/focus_exit.h"
#include "faces/qt/cp1252_text.h"
#include "faces/qt/typed_text.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>

QtMaskEdit::QtMaskEdit(TMaskEdit& maskEdit, QWidget* parent)
    : QtView(maskEdit, parent)
    , maskEdit_(maskEdit)
{
    setMaxLength(MaskEditState::PositionCount);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(this, &QLineEdit::cursorPositionChanged, this, &QtMaskEdit::FollowSelection);
    connect(this, &QLineEdit::selectionChanged, this, &QtMaskEdit::FollowSelection);
}

void QtMaskEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cut)) {
        Cut();
    } else if (event->matches(QKeySequence::Copy)) {
        Copy();
    } else if (event->matches(QKeySequence::Paste)) {
        Paste();
    } else if (event->matches(QKeySequence::SelectAll)) {
        maskEdit_.SelectAll();
    } else {
        switch (event->key()) {
        case Qt::Key_Backspace:
            maskEdit_.Edited(maskEdit_.State().Backspace());
            break;
        case Qt::Key_Delete:
            maskEdit_.Edited(maskEdit_.State().Delete());
            break;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
            QLineEdit::keyPressEvent(event);
            break;
        case Qt::Key_Escape:
            // An Esc with nothing to restore goes on to the window.
            if (const MaskEditEscape escape = maskEdit_.State().Escape(); escape.used) {
                maskEdit_.Edited({escape.changed, false});
            } else {
                event->ignore();
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter checks the content as a focus move would; what passes goes on to the window.
            if (FocusMayLeave(&maskEdit_, FocusRequest::ByUser)) {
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

void QtMaskEdit::focusInEvent(QFocusEvent* event)
{
    // Coming back from another window (the failure box of a refusal among
    // them) or from a menu is no move into the field.
    const Qt::FocusReason reason = event->reason();
    const bool returned = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    maskEdit_.State().FocusArrived(returned ? FocusArrival::Returned : FocusArrival::MovedIn);
    QLineEdit::focusInEvent(event);
}

void QtMaskEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button would paste the selection around the rules of the field.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        maskEdit_.Clicked();
    }
}

void QtMaskEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu;
    const bool selected = maskEdit_.State().HasSelection();
    menu.addAction(QCoreApplication::translate("QLineEdit", "Cu&t"), this, [this] { Cut(); })->setEnabled(selected);
    menu.addAction(QCoreApplication::translate("QLineEdit", "&Copy"), this, [this] { Copy(); })->setEnabled(selected);
    menu.addAction(QCoreApplication::translate("QLineEdit", "&Paste"), this, [this] { Paste(); })
        ->setEnabled(!QApplication::clipboard()->text().isEmpty());
    menu.addAction(QCoreApplication::translate("QLineEdit", "Delete"), this, [this] { maskEdit_.Edited(maskEdit_.State().Delete()); })
        ->setEnabled(selected);
    menu.addSeparator();
    menu.addAction(QCoreApplication::translate("QLineEdit", "Select All"), this, [this] { maskEdit_.SelectAll(); });
    menu.exec(event->globalPos());
}

bool QtMaskEdit::focusNextPrevChild(bool next)
{
    if (!FocusMayLeave(&maskEdit_, FocusRequest::ByUser)) {
        return true;
    }
    return QLineEdit::focusNextPrevChild(next);
}

void QtMaskEdit::FollowSelection()
{
    if (showing_) {
        return;
    }
    const int cursor = cursorPosition();
    if (!hasSelectedText()) {
        maskEdit_.State().Select(cursor, cursor);
        return;
    }
    const int anchor = cursor == selectionStart() ? selectionEnd() : selectionStart();
    maskEdit_.State().Select(anchor, cursor);
}

void QtMaskEdit::ShowState()
{
    const QScopedValueRollback showing(showing_, true);
    if (const QString content = Cp1252ToQString(maskEdit_.State().Content()); content != text()) {
        setText(content);
    }
    if (maskEdit_.State().HasSelection()) {
        setSelection(maskEdit_.State().Anchor(), maskEdit_.State().Cursor() - maskEdit_.State().Anchor());
    } else {
        setCursorPosition(maskEdit_.State().Cursor());
    }
}

void QtMaskEdit::Type(const QString& characters)
{
    maskEdit_.Edited(maskEdit_.State().Type(QStringToCp1252(characters)));
}

void QtMaskEdit::Cut()
{
    const MaskEditCut cut = maskEdit_.State().Cut();
    if (!cut.clipboardText.empty()) {
        QApplication::clipboard()->setText(Cp1252ToQString(cut.clipboardText));
    }
    maskEdit_.Edited({cut.changed, false});
}

void QtMaskEdit::Copy()
{
    if (const std::string selected = maskEdit_.State().SelectedText(); !selected.empty()) {
        QApplication::clipboard()->setText(Cp1252ToQString(selected));
    }
}

void QtMaskEdit::Paste()
{
    Type(QApplication::clipboard()->text());
}

void QtMaskEdit::Beep()
{
    QApplication::beep();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/qt_maskedit.h"

#include "controls/tmaskedit.h"

#include "faces/qt/cp1252_text.h"
#include "faces/qt/key_translation.h"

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
    if (const std::optional<EditCommand> command = EditCommandOf(*event)) {
        Perform(*command);
    } else if (!maskEdit_.KeyPressed(KeyStrokeOf(*event))) {
        event->ignore();
    }
}

void QtMaskEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        Perform(PasteCommand(QClipboard::Selection));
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
    const auto perform = [this](EditAction action) { return [this, action] { Perform({action, {}}); }; };
    menu.addAction(QCoreApplication::translate("QLineEdit", "Cu&t"), this, perform(EditAction::Cut))->setEnabled(selected);
    menu.addAction(QCoreApplication::translate("QLineEdit", "&Copy"), this, perform(EditAction::Copy))->setEnabled(selected);
    menu.addAction(QCoreApplication::translate("QLineEdit", "&Paste"), this, [this] { Perform(PasteCommand(QClipboard::Clipboard)); })
        ->setEnabled(!QApplication::clipboard()->text().isEmpty());
    menu.addAction(QCoreApplication::translate("QLineEdit", "Delete"), this, perform(EditAction::Delete))->setEnabled(selected);
    menu.addSeparator();
    menu.addAction(QCoreApplication::translate("QLineEdit", "Select All"), this, perform(EditAction::SelectAll));
    menu.exec(event->globalPos());
}

bool QtMaskEdit::focusNextPrevChild(bool next)
{
    // Tab and Shift+Tab, which the field may keep.
    KeyStroke tab;
    tab.key = Key::Tab;
    tab.shift = !next;
    return maskEdit_.KeyPressed(tab) || QLineEdit::focusNextPrevChild(next);
}

void QtMaskEdit::FollowSelection()
{
    if (showing_) {
        return;
    }
    const int cursor = cursorPosition();
    if (!hasSelectedText()) {
        maskEdit_.Perform(SelectCommand(cursor, cursor));
        return;
    }
    const int anchor = cursor == selectionStart() ? selectionEnd() : selectionStart();
    maskEdit_.Perform(SelectCommand(anchor, cursor));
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

void QtMaskEdit::Perform(const EditCommand& command)
{
    if (const EditResult result = maskEdit_.Perform(command); !result.clipboardText.empty()) {
        QApplication::clipboard()->setText(Cp1252ToQString(result.clipboardText));
    }
}

void QtMaskEdit::Beep()
{
    QApplication::beep();
}

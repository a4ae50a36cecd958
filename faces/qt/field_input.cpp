// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/field_input.h"

#include "controls/edit_keys.h"
#include "controls/tcontrol.h"
#include "faces/qt/qt_clipboard.h"

#include <QApplication>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>

namespace {

EditCommand CommandOf(EditAction action)
{
    EditCommand command;
    command.action = action;
    return command;
}

} // namespace

void PopUpEditMenu(QWidget& widget, TControl& field, bool hasSelection, bool canUndo, const QPoint& globalPosition)
{
    auto* const menu = new QMenu(&widget);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto perform = [&field](EditAction action) {
        return [&field, action] {
            QtClipboard clipboard;
            static_cast<void>(PerformWithClipboard(field, CommandOf(action), clipboard));
        };
    };
    menu->addAction(QCoreApplication::translate("QLineEdit", "&Undo"), menu, perform(EditAction::Undo))->setEnabled(canUndo);
    menu->addSeparator();
    menu->addAction(QCoreApplication::translate("QLineEdit", "Cu&t"), menu, perform(EditAction::Cut))->setEnabled(hasSelection);
    menu->addAction(QCoreApplication::translate("QLineEdit", "&Copy"), menu, perform(EditAction::Copy))->setEnabled(hasSelection);
    menu->addAction(QCoreApplication::translate("QLineEdit", "&Paste"), menu, perform(EditAction::Paste))
        ->setEnabled(!QApplication::clipboard()->text().isEmpty());
    menu->addAction(QCoreApplication::translate("QLineEdit", "Delete"), menu, perform(EditAction::Delete))->setEnabled(hasSelection);
    menu->addSeparator();
    menu->addAction(QCoreApplication::translate("QLineEdit", "Select All"), menu, perform(EditAction::SelectAll));
    menu->popup(globalPosition);
}

void PasteInto(TControl& field, QClipboard::Mode mode)
{
    QtClipboard clipboard(mode);
    static_cast<void>(
        PerformWithClipboard(field, CommandOf(mode == QClipboard::Selection ? EditAction::PasteSelection : EditAction::Paste), clipboard));
}

void TypeInto(TControl& field, const QString& text)
{
    EditCommand command = CommandOf(EditAction::Type);
    command.text = text.toStdString();
    static_cast<void>(field.Perform(command));
}

void DropInto(TControl& field, QDropEvent& event)
{
    if (!event.mimeData()->hasText()) {
        event.ignore();
        return;
    }
    TypeInto(field, event.mimeData()->text());
    event.setDropAction(Qt::CopyAction);
    event.accept();
}

void CommitInto(TControl& field, const QInputMethodEvent& event, int cursor)
{
    if (event.replacementLength() > 0) {
        const int start = cursor + event.replacementStart();
        static_cast<void>(field.Perform(SelectCommand(start, start + event.replacementLength())));
    }
    if (!event.commitString().isEmpty()) {
        TypeInto(field, event.commitString());
    } else if (event.replacementLength() > 0) {
        static_cast<void>(field.Perform(CommandOf(EditAction::Delete)));
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QClipboard>

class QDropEvent;
class QInputMethodEvent;
class QPoint;
class QWidget;
class TControl;

// What a text field's view hands its control besides the keys, in the
// controls' words; the control decides what comes of it.

// Pops up the field's context menu over its widget, as the widget's own
// would: Undo, the clipboard's commands, Delete and Select All, each carried
// out by the field.
void PopUpEditMenu(QWidget& widget, TControl& field, bool hasSelection, bool canUndo, const QPoint& globalPosition);

// A paste of the clipboard, or of the selection with a middle click.
void PasteInto(TControl& field, QClipboard::Mode mode);

// A dropped or an input method's text as typed.
void TypeInto(TControl& field, const QString& text);

// A drop of text, typed where the view put the cursor; a copy, so that a
// drag from the field's own text leaves its source as it is. A drop
// without text is ignored.
void DropInto(TControl& field, QDropEvent& event);

// An input method's commit in a field whose cursor stands at cursor: what it
// replaces around the cursor is selected first, then the committed text typed.
void CommitInto(TControl& field, const QInputMethodEvent& event, int cursor);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/qt/cp1252_text.h"
#include "faces/qt/field_input.h"
#include "faces/qt/key_translation.h"
#include "faces/qt/qt_view.h"
#include "faces/qt/shown_text_validator.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include <string>

// A line edit as the view of a one-line text field, an edit box or the
// masked edit: it hands the field Qt's keys, the middle click's paste, its
// context menu and the cursor and selection the mouse makes, and shows the
// field's content, cursor and selection; the widget changes no text of its
// own. Field is the control, View its kind of view.
template <class View, class Field>
class QtLineField : public QtView<QLineEdit, View> {
public:
    void ShowState() override
    {
        const QScopedValueRollback showing(showing_, true);
        if (const QString content = Shown(); content != this->text()) {
            this->setText(content);
        }
        const auto& state = field_.State();
        if (state.HasSelection()) {
            this->setSelection(state.Anchor(), state.Cursor() - state.Anchor());
        } else {
            this->setCursorPosition(state.Cursor());
        }
    }

protected:
    QtLineField(Field& field, QWidget* parent)
        : QtView<QLineEdit, View>(field, parent)
        , field_(field)
    {
        this->setValidator(new ShownTextValidator([this] { return Shown(); }, this));
        QObject::connect(this, &QLineEdit::cursorPositionChanged, this, [this] { FollowSelection(); });
        QObject::connect(this, &QLineEdit::selectionChanged, this, [this] { FollowSelection(); });
    }

    // The field's content as the line edit shows it, Windows-1252.
    [[nodiscard]] virtual std::string ShownContent() const = 0;

    // A key the window left (TForm::KeyDown), or one for a field outside any
    // window: the field's own keys, then the line edit's default, such as a
    // cursor move, without the text, which only the field types.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (field_.KeyPressed(KeyStrokeOf(*event))) {
            return;
        }
        QKeyEvent withoutText = WithoutText(*event);
        QLineEdit::keyPressEvent(&withoutText);
        event->setAccepted(withoutText.isAccepted());
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::MiddleButton) {
            PasteInto(field_, QClipboard::Selection);
            event->accept();
            return;
        }
        QLineEdit::mouseReleaseEvent(event);
    }

    void contextMenuEvent(QContextMenuEvent* event) override
    {
        PopUpEditMenu(*this, field_, field_.State().HasSelection(), field_.State().CanUndo(), event->globalPos());
    }

    Field& field_;

private:
    [[nodiscard]] QString Shown() const { return Cp1252ToQString(ShownContent()); }

    // Takes over a cursor or selection that the mouse or a key the field
    // left moved, unless the line edit is showing the state.
    void FollowSelection()
    {
        if (showing_) {
            return;
        }
        const int cursor = this->cursorPosition();
        const int anchor = !this->hasSelectedText()                  ? cursor
                           : cursor == this->selectionStart() ? this->selectionEnd()
                                                              : this->selectionStart();
        static_cast<void>(field_.Perform(SelectCommand(anchor, cursor)));
    }

    bool showing_ = false;
};

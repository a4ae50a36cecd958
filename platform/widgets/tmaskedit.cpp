// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/tmaskedit.h"

#include "platform/widgets/cp1252_text.h"
#include "controls/control_failures.h"
#include "controls/focus_exit.h"
#include "platform/widgets/tapplication.h"
#include "platform/widgets/typed_text.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>

namespace {

constexpr int PositionCount = 4;
// Positions 1 and 2 require a digit.
constexpr qsizetype RequiredCount = 2;
constexpr QChar EmptyPosition = u' ';

[[nodiscard]] bool IsDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

[[nodiscard]] QString EmptyContent()
{
    return QString(PositionCount, EmptyPosition);
}

} // namespace

TMaskEdit::TMaskEdit(QWidget* parent)
    : QLineEdit(parent)
    , TControl(static_cast<QWidget&>(*this))
{
    setMaxLength(PositionCount);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    Show(EmptyContent(), 0);
    restoreContent_ = text();
}

std::string TMaskEdit::Text() const
{
    QString content = text();
    while (!content.isEmpty() && content.back() == EmptyPosition) {
        content.chop(1);
    }
    return QStringToCp1252(content);
}

void TMaskEdit::SetText(const std::string& cp1252Text)
{
    const QString given = Cp1252ToQString(cp1252Text);
    QString content = EmptyContent();
    for (qsizetype i = 0; i < std::min<qsizetype>(given.size(), PositionCount); ++i) {
        if (IsDigit(given.at(i))) {
            content[i] = given.at(i);
        }
    }
    modified_ = false;
    if (content == text()) {
        return;
    }
    setText(content);
    setCursorPosition(0);
    if (OnChange) {
        OnChange(this);
    }
}

bool TMaskEdit::Modified() const
{
    return modified_;
}

void TMaskEdit::SelectAll()
{
    selectAll();
}

void TMaskEdit::CheckFocusExit()
{
    if (!Refuses()) {
        return;
    }
    // The focus has not left yet: whatever asked keeps it here.
    QApplication::beep();
    setCursorPosition(static_cast<int>(text().indexOf(EmptyPosition)));
    throw EditMaskFailure();
}

void TMaskEdit::DiscardRefusedChange()
{
    if (Refuses() && Restore() && OnChange) {
        OnChange(this);
    }
}

void TMaskEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cut)) {
        Cut();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::Paste)) {
        Paste();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else {
        switch (event->key()) {
        case Qt::Key_Backspace:
            Erase(true);
            break;
        case Qt::Key_Delete:
            Erase(false);
            break;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
            QLineEdit::keyPressEvent(event);
            break;
        case Qt::Key_Escape:
            if (!modified_) {
                event->ignore();
            } else if (Restore()) {
                TApplication::Instance().Dispatch(this, OnChange);
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter checks the content as a focus move would; what passes goes on to the window.
            if (FocusMayLeave(this, FocusRequest::ByUser)) {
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
    // The content to restore is the one held when the user moved into the
    // field; coming back from another window (the failure box of a refusal
    // among them) or from a menu is no such move.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        restoreContent_ = text();
    }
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
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        TApplication::Instance().Dispatch(this, OnClick);
    }
}

void TMaskEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu;
    const bool selected = hasSelectedText();
    menu.addAction(QCoreApplication::translate("QLineEdit", "Cu&t"), this, [this] { Cut(); })->setEnabled(selected);
    menu.addAction(QCoreApplication::translate("QLineEdit", "&Copy"), this, [this] { copy(); })->setEnabled(selected);
    menu.addAction(QCoreApplication::translate("QLineEdit", "&Paste"), this, [this] { Paste(); })
        ->setEnabled(!QApplication::clipboard()->text().isEmpty());
    menu.addAction(QCoreApplication::translate("QLineEdit", "Delete"), this, [this] { Erase(false); })->setEnabled(selected);
    menu.addSeparator();
    menu.addAction(QCoreApplication::translate("QLineEdit", "Select All"), this, [this] { selectAll(); });
    menu.exec(event->globalPos());
}

bool TMaskEdit::focusNextPrevChild(bool next)
{
    if (!FocusMayLeave(this, FocusRequest::ByUser)) {
        return true;
    }
    return QLineEdit::focusNextPrevChild(next);
}

void TMaskEdit::Type(const QString& characters)
{
    const QString before = text();
    bool refused = false;
    for (const QChar character : characters) {
        refused = !PutCharacter(character) || refused;
    }
    if (refused) {
        QApplication::beep();
    }
    UserChanged(before);
}

bool TMaskEdit::PutCharacter(QChar character)
{
    if (!IsDigit(character)) {
        return false;
    }
    QString content = text();
    int cursor = cursorPosition();
    if (hasSelectedText()) {
        cursor = selectionStart();
        // A digit over several positions empties them all and goes into the first.
        if (selectionLength() > 1) {
            content.replace(cursor, selectionLength(), QString(selectionLength(), EmptyPosition));
        }
    }
    if (cursor >= PositionCount) {
        return false;
    }
    content[cursor] = character;
    Show(content, cursor + 1);
    return true;
}

void TMaskEdit::Erase(bool backwards)
{
    const QString before = text();
    QString content = before;
    int cursor = cursorPosition();
    if (hasSelectedText()) {
        cursor = selectionStart();
        content.replace(cursor, selectionLength(), QString(selectionLength(), EmptyPosition));
    } else if (backwards && cursor > 0) {
        content[--cursor] = EmptyPosition;
    } else if (!backwards && cursor < PositionCount) {
        content[cursor] = EmptyPosition;
    }
    Show(content, cursor);
    UserChanged(before);
}

void TMaskEdit::Cut()
{
    if (hasSelectedText()) {
        copy();
        Erase(false);
    }
}

void TMaskEdit::Paste()
{
    Type(QApplication::clipboard()->text());
}

bool TMaskEdit::Restore()
{
    const QString before = text();
    modified_ = false;
    Show(restoreContent_, 0);
    return text() != before;
}

void TMaskEdit::Show(const QString& content, int cursor)
{
    setText(content);
    setCursorPosition(cursor);
}

void TMaskEdit::UserChanged(const QString& before)
{
    if (text() == before) {
        return;
    }
    modified_ = true;
    TApplication::Instance().Dispatch(this, OnChange);
}

bool TMaskEdit::Refuses() const
{
    return modified_ && text().left(RequiredCount).contains(EmptyPosition);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/qt/qt_view.h"

#include <QPlainTextEdit>

class TMemo;

// The view of a TMemo: a plain text edit that hands the memo Qt's keys, an
// input method's, a drop's and a middle click's text, its context menu and
// the cursor and selection that the mouse and the moves over its laid-out
// lines make, and shows the memo's text, cursor and selection. The widget
// changes no text of its own. Tab moves the focus on.
class QtMemo : public QtView<QPlainTextEdit, MemoView> {
public:
    QtMemo(TMemo& memo, QWidget* parent);

    void ShowState() override;
    void ShowWordWrap(bool wordWrap) override;
    void ShowScrollBars(TScrollStyle scrollBars) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Replaces only what differs from the text shown, so that the view keeps
    // its place and layout.
    void ShowText(const QString& text);
    // Takes over a cursor or selection that the widget moved, unless it is showing the state.
    void FollowSelection();
    // Shows the memo's state again after the widget changed the text on its own.
    void KeepTheMemosText();

    TMemo& memo_;
    bool showing_ = false;
    bool changedByTheWidget_ = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/qt/qt_view.h"

#include <QPlainTextEdit>

class TMemo;

// The view of a TMemo: a plain text edit whose typed, pasted and composed
// input the memo filters and limits. Enter starts a new line, Tab moves the focus on.
class QtMemo : public QtView<QPlainTextEdit, MemoView> {
public:
    QtMemo(TMemo& memo, QWidget* parent);

    void ShowState() override;
    void ShowWordWrap(bool wordWrap) override;
    void ShowScrollBars(TScrollStyle scrollBars) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void ShowText(const std::string& text);
    // Inserts what the memo accepts of the input in place of the selection.
    void InsertUserText(const QString& input);

    TMemo& memo_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;

// The least the toolkit needs to show what a step leaves in one control: a
// plain Qt control of the same size, font and frame in a window of its own,
// given its final text at once and painted; a label that breaks inside a
// word is given its lines.
class ToolkitFloor {
public:
    // like is one of the window's labels, its static text or a memo, showing
    // what a step left in it; that text is the floor's final text.
    explicit ToolkitFloor(const QWidget& like);

    // Empties the control and paints it.
    void Empty();
    // Gives the control the final text and paints it.
    void Fill();

private:
    void Show(const QString& text);

    QWidget window_;
    QLabel* label_ = nullptr;
    QPlainTextEdit* textBox_ = nullptr;
    QString finalText_;
};

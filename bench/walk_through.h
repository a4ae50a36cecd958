// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/walk_through_steps.h"

#include <QString>

#include <string>

class QWidget;
class TForm1;

// Drives the shown main window through a walk-through as a user does: clicks
// on the step buttons, a paste into the memo, the digits of D typed into the
// field. After each action the window handles what it has left pending, its
// repaint included, so that an action is timed up to the frame it causes.
class WalkThrough final : public WalkThroughSteps {
public:
    // plainText is pasted into the memo (Windows-1252, here Latin-1), moved
    // on by one character at each paste after the first; d is typed into the
    // D field.
    WalkThrough(TForm1& form, const std::string& plainText, QString d);

    void Reset() override;
    void Perform(Step step) override;

    // Single user actions, each followed by the window's pending work.
    void Click(QWidget& widget);
    // Puts the text on the clipboard and presses Ctrl+V in the widget.
    void Paste(QWidget& widget, const QString& text);
    // One key press for each character.
    void Type(QWidget& widget, const QString& text);

private:
    TForm1& form_;
    QString plainText_;
    QString d_;
};

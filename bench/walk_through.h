// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <string>

class QWidget;
class TForm1;

// Drives the shown main window through a walk-through as a user does: clicks
// on the step buttons, a paste into the memo, the digits of D typed into the
// field. After each action the window handles what it has left pending, its
// repaint included, so that an action is timed up to the frame it causes.
class WalkThrough {
public:
    enum class Step { Key, Contact, EnterText, Encode, Split, Encrypt, Send, EnterD, Decrypt, Decode };
    static constexpr std::array AllSteps{Step::Key, Step::Contact, Step::EnterText, Step::Encode,
                                         Step::Split, Step::Encrypt, Step::Send, Step::EnterD,
                                         Step::Decrypt, Step::Decode};

    // plainText is pasted into the memo (Windows-1252, here Latin-1), moved
    // on by one character at each paste after the first; d is typed into the
    // D field.
    WalkThrough(TForm1& form, const std::string& plainText, QString d);

    // A click on "&Neu".
    void Reset();
    void Perform(Step step);
    // The reset, then every step before the given one.
    void PerformUpTo(Step step);
    // The reset, then every step.
    void PerformAll();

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

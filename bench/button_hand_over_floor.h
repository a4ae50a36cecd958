// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QPushButton;

// What the toolkit needs for the click that every step starts with: a plain
// QPushButton, clicked, disables itself and enables the next step's button.
// Both copy the size, place, font and caption of the window's buttons, in a
// window of the main window's size.
class ButtonHandOverFloor {
public:
    ButtonHandOverFloor(const QWidget& clicked, const QWidget& next);

    // The clicked button enabled, the next one disabled, both painted.
    void Prepare();
    // A mouse click on the first button, and the repaint it causes.
    void Click();

private:
    QWidget window_;
    QPushButton* clicked_;
    QPushButton* next_;
};

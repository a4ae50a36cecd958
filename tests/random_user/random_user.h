// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QString>

#include <cstdint>
#include <random>
#include <vector>

class QWidget;
class QWindow;
class TForm1;

// A user who does anything anywhere: clicks on every control, enabled or
// not and on any page, types and pastes any text, presses any key. Every
// action is a real mouse or key event on the window, as the window system
// delivers it; the choices come from a seeded engine, so a run can be replayed.
// One action: what the user did, and how many clicks and key presses it took.
struct UserAction {
    QString description;
    int presses;
};

class RandomUser {
public:
    RandomUser(TForm1& form, std::uint64_t seed);

    // Performs one action and tells what it was.
    UserAction Act();

private:
    UserAction ClickStepControl();
    UserAction ClickAnywhere();
    UserAction ClickPageTab();
    UserAction DoubleClick();
    UserAction RightClick();
    UserAction Drag();
    UserAction TypeText();
    UserAction PasteText();
    UserAction PressKey();
    UserAction TypeIntoDField();

    [[nodiscard]] int Below(int bound);
    [[nodiscard]] bool Chance(int percent);
    // A point inside the widget, in the window's coordinates.
    [[nodiscard]] QPoint PointIn(const QWidget& widget);
    [[nodiscard]] QString Describe(const QWidget& widget, QPoint point) const;
    void TypeCharacter(const QString& character);
    [[nodiscard]] QString RandomCharacter();
    [[nodiscard]] QString RandomText(int length);

    TForm1& form_;
    QWindow* window_;
    std::mt19937_64 engine_;
    // The controls that run the steps of the walk-through.
    std::vector<QWidget*> walkControls_;
    // Those, "&Neu" and the other controls that take input.
    std::vector<QWidget*> stepControls_;
    std::vector<QWidget*> everyWidget_;
    QString cp1252_;
};

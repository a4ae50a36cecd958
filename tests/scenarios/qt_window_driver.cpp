// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/scenarios/qt_window_driver.h"

#include "controls/tpagecontrol.h"
#include "controls/ttabsheet.h"
#include "faces/qt/control_widget.h"
#include "faces/qt/widget_of.h"

#include <QApplication>
#include <QClipboard>
#include <QTabBar>
#include <QTest>
#include <QWindow>

#include <cctype>
#include <map>
#include <stdexcept>

namespace {

// Plays a scenario's user actions on the Qt window as mouse, key and clipboard events, and reads
// back the focus, the size and the failure texts. Mouse actions find a control with Named and its
// widget with WidgetOf, while keys go to whatever KeyTarget returns at that moment. Changes of
// window state or size end in Settle, so that the next action or reading meets a window that has
// come to rest.
const std::map<std::string, Qt::Key> KeysByName{
    {"Tab", Qt::Key_Tab},     {"Backspace", Qt::Key_Backspace}, {"Delete", Qt::Key_Delete}, {"Left", Qt::Key_Left},
    {"Right", Qt::Key_Right}, {"Home", Qt::Key_Home},           {"End", Qt::Key_End},       {"Esc", Qt::Key_Escape},
    {"Enter", Qt::Key_Return}, {"Space", Qt::Key_Space}};

// A named key, or a letter or a digit by its key code, which for a letter is the upper case one.
Qt::Key KeyNamed(const std::string& name)
{
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name.front())))
        return static_cast<Qt::Key>(std::toupper(static_cast<unsigned char>(name.front())));
    // A name outside the table makes at() throw std::out_of_range, so a misspelt key stops the
    // scenario instead of pressing nothing.
    return KeysByName.at(name);
}

const std::map<std::string, Qt::KeyboardModifier> ModifiersByName{
    {"Ctrl", Qt::ControlModifier}, {"Shift", Qt::ShiftModifier}, {"Alt", Qt::AltModifier}};

// Rounds of events in a row that leave the window as it was, and the most
// rounds the window may take to answer the window system.
constexpr int SettledRounds = 2;
constexpr int MostSettlingRounds = 20;

// The point is in the tab bar's own coordinates, so the click has to go to that same QTabBar. It
// relies on the tabs standing in the order of the pages.
QPoint TabCentre(const TTabSheet& page)
{
    const TPageControl& pages = *page.PageControl();
    for (int index = 0; index < pages.PageCount(); ++index) {
        if (pages.Page(index) == &page)
            return WidgetOf(&pages)->findChild<QTabBar*>()->tabRect(index).center();
    }
    throw std::logic_error("a page outside its page control");
}

} // namespace

QtWindowDriver::QtWindowDriver()
{
    // Scripted before any action can run, so that the draws are in place when a step first asks
    // for them.
    window_.Random().Script(ScenarioKeyDraws);
}

QWidget* QtWindowDriver::KeyTarget()
{
    // Null while no widget of the application has the keyboard focus; the key then goes to the
    // window itself.
    QWidget* const focused = QApplication::focusWidget();
    return focused != nullptr ? focused : WidgetOf(&window_.Form());
}

void QtWindowDriver::Click(const std::string& name)
{
    const TControl& control = Named(name);
    // A page is brought to the front by its tab, which belongs to the page control's tab bar and
    // not to the page's widget.
    if (const auto* const page = dynamic_cast<const TTabSheet*>(&control)) {
        QTest::mouseClick(WidgetOf(page->PageControl())->findChild<QTabBar*>(), Qt::LeftButton, {}, TabCentre(*page));
        return;
    }
    QTest::mouseClick(WidgetOf(&control), Qt::LeftButton);
}

void QtWindowDriver::MiddleClick(const std::string& name, const std::string& selection)
{
    QClipboard& clipboard = *QGuiApplication::clipboard();
    if (!clipboard.supportsSelection())
        throw ActionImpossibleHere("this platform (" + QGuiApplication::platformName().toStdString()
                                   + ") has no selection to paste with the middle button");
    // The selection has to be in place before the click, since the middle button pastes what is
    // selected at that moment.
    clipboard.setText(QString::fromStdString(selection), QClipboard::Selection);
    QTest::mouseClick(WidgetOf(&Named(name)), Qt::MiddleButton);
}

void QtWindowDriver::Type(const std::string& text)
{
    // QTest spells out ASCII keys only; other characters come as key text. A line feed is Enter.
    for (const QChar character : QString::fromStdString(text)) {
        // KeyTarget is asked anew for each character, because a key may move the focus. For "a", a
        // line feed and "é" this sends a plain key click, Return, and an unknown key carrying "é"
        // as its text.
        if (character == u'\n')
            QTest::keyClick(KeyTarget(), Qt::Key_Return);
        else if (character.unicode() < 0x80 && character.isPrint())
            QTest::keyClick(KeyTarget(), character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, KeyTarget(), Qt::Key_unknown, character, Qt::NoModifier);
    }
}

void QtWindowDriver::Paste(const std::string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    QTest::keyClick(KeyTarget(), Qt::Key_V, Qt::ControlModifier);
}

void QtWindowDriver::Key(const std::string& combination)
{
    Qt::KeyboardModifiers modifiers;
    std::string rest = combination;
    // "Ctrl+Shift+Left" gives up "Ctrl", then "Shift", and leaves "Left" for KeyNamed. An unknown
    // modifier throws std::out_of_range.
    for (std::size_t plus = rest.find('+'); plus != std::string::npos && plus > 0; plus = rest.find('+')) {
        modifiers |= ModifiersByName.at(rest.substr(0, plus));
        rest.erase(0, plus + 1);
    }
    QTest::keyClick(KeyTarget(), KeyNamed(rest), modifiers);
}

void QtWindowDriver::SwitchWindow()
{
    QWidget other;
    other.show();
    other.activateWindow();
    // The other window must really become active first; otherwise the program's window might never
    // lose the focus, and its return would test nothing.
    if (!QTest::qWaitForWindowActive(&other))
        throw ActionUnavailable("the other window did not become active");
    QWidget& window = *WidgetOf(&window_.Form());
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        throw ActionUnavailable("the program's window did not become active again");
}

void QtWindowDriver::Settle()
{
    const QWidget& window = *WidgetOf(&window_.Form());
    int unchanged = 0;
    for (int round = 0; round < MostSettlingRounds && unchanged < SettledRounds; ++round) {
        // Taken before the events run, so that the comparison shows what this round changed. If
        // only the first round changes the size, the count goes 0, 1, 2 and the loop ends after
        // three rounds.
        const QSize size = window.size();
        const Qt::WindowStates states = window.windowState();
        QCoreApplication::processEvents();
        unchanged = window.size() == size && window.windowState() == states ? unchanged + 1 : 0;
    }
    // Tests the count and not the round, so a window that comes to rest in the very last round
    // still passes.
    if (unchanged < SettledRounds)
        throw ActionUnavailable("the window's size still changes after " + std::to_string(MostSettlingRounds)
                                + " rounds of events");
}

void QtWindowDriver::ShowWindowState(Qt::WindowStates states)
{
    WidgetOf(&window_.Form())->setWindowState(states);
    Settle();
}

void QtWindowDriver::Maximise()
{
    ShowWindowState(WidgetOf(&window_.Form())->windowState() | Qt::WindowMaximized);
}

void QtWindowDriver::Minimise()
{
    // Adding the flag keeps WindowMaximized if it is set, which lets Restore bring a maximised
    // window back maximised.
    ShowWindowState(WidgetOf(&window_.Form())->windowState() | Qt::WindowMinimized);
}

void QtWindowDriver::Restore()
{
    const Qt::WindowStates states = WidgetOf(&window_.Form())->windowState();
    // Takes off one state at a time, minimised first: a window both minimised and maximised needs
    // two calls to become normal.
    ShowWindowState(states.testFlag(Qt::WindowMinimized) ? states & ~Qt::WindowMinimized
                                                         : states & ~Qt::WindowMaximized);
}

void QtWindowDriver::DragEdges(int width, int height)
{
    // The window system resizes the window from outside the widget.
    WidgetOf(&window_.Form())->windowHandle()->resize(width, height);
    Settle();
}

std::string QtWindowDriver::FocusName()
{
    const TControl* const focused = ControlWidget::ControlOf(QApplication::focusWidget());
    return focused == nullptr || focused == &window_.Form() ? "window" : focused->Name();
}

Box QtWindowDriver::ClientArea()
{
    // QWidget::size() leaves out the window frame, so this is the client area alone.
    const QSize size = WidgetOf(&window_.Form())->size();
    return {0, 0, size.width(), size.height()};
}

std::vector<std::string> QtWindowDriver::TakeFailures()
{
    std::vector<std::string> failures;
    const QStringList& shown = window_.Failures();
    // The window's list is left as it is, and failuresTaken_ remembers how far it was read. With
    // two taken and three in the list, this returns the third, and a further call returns nothing
    // until another is added.
    for (; failuresTaken_ < shown.size(); ++failuresTaken_)
        failures.push_back(shown[failuresTaken_].toStdString());
    return failures;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "demo/tests/window_under_test.h"
#include "tests/scenarios/window_driver.h"

class QWidget;
class TControl;

// The user's actions on the program's window on the Qt face: real mouse and
// key events through QTest, the clipboard, and another window activated.
class QtWindowDriver final : public WindowDriver {
public:
    QtWindowDriver();

    void Click(const std::string& name) override;
    void MiddleClick(const std::string& name, const std::string& selection) override;
    void Type(const std::string& text) override;
    void Paste(const std::string& text) override;
    void Key(const std::string& combination) override;
    void SwitchWindow() override;
    void Maximise() override;
    void Minimise() override;
    void Restore() override;
    void DragEdges(int width, int height) override;

    [[nodiscard]] std::string FocusName() override;
    [[nodiscard]] Box ClientArea() override;
    [[nodiscard]] std::vector<std::string> TakeFailures() override;

    [[nodiscard]] TForm1& Form() override { return window_.Form(); }
    [[nodiscard]] DemoState& Demo() override { return window_.Demo(); }
    [[nodiscard]] ScriptedRandomSource& Random() override { return window_.Random(); }

private:
    // Where a key goes: the widget with the focus, else the window.
    [[nodiscard]] QWidget* KeyTarget();
    // Gives the window that state as the window system does, and lets it answer.
    void ShowWindowState(Qt::WindowStates states);
    // Lets the window system's events and the window's answers to them run.
    void Settle();

    WindowUnderTest window_;
    qsizetype failuresTaken_ = 0;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/scripted_random_source.h"
#include "controls/tapplication.h"
#include "demo/demo_state.h"
#include "faces/win32/input_routing.h"
#include "tests/scenarios/failure_box_watch.h"
#include "tests/scenarios/window_driver.h"

#include <windows.h>

#include <functional>
#include <vector>

class TControl;

// The user's actions on the program's window on the Windows face: mouse and
// keys sent through the system's input queue (SendInput) and handled by the
// face's message routing, the title bar's commands as window messages, the
// clipboard, and another window brought to the front. The real failure box
// is read and closed with OK.
class Win32WindowDriver final : public WindowDriver {
public:
    Win32WindowDriver();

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

    [[nodiscard]] TForm1& Form() override { return form_; }
    [[nodiscard]] DemoState& Demo() override { return demo_; }
    [[nodiscard]] ScriptedRandomSource& Random() override { return random_; }

    // The failure boxes shown since the last call, as they looked.
    [[nodiscard]] std::vector<FailureBoxWatch::Box> TakeFailureBoxes();

    // Hands each message taken from the queue to router, which is to pass it
    // on to RouteMessage; lets a watch see every message and its handling.
    using Router = std::function<void(MSG&)>;
    void RouteThrough(Router router);

private:
    [[nodiscard]] HWND FormWindow() const;
    // A left click at that point of the screen.
    void ClickAt(POINT atScreen);
    // Sends the input through the system's queue and lets the window handle it.
    void Send(std::vector<INPUT> inputs);
    // Posts a title bar command to the window and lets it answer.
    void Command(WPARAM command);
    // Hands every message waiting in the queue to the face, until none is left.
    void Settle();
    // Hands the messages on until the end of the input sent has come.
    void AwaitInputEnd();
    void Route(MSG& message);

    int argc_ = 1;
    char programName_[24] = "rsa-chiffrierverfahren";
    char* argv_[2] = {programName_, nullptr};
    // Outlive the window, as in the program.
    DemoState demo_;
    ScriptedRandomSource random_;
    FailureBoxWatch failureBoxes_;
    TApplication application_;
    TForm1& form_;
    Router router_ = RouteMessage;
};

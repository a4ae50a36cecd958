// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/scenarios/window_driver.h"

#include <memory>
#include <string>
#include <vector>

class ScriptedRandomSource;
class TForm1;
struct DemoState;

// The program's window on one face, created as at start-up, driven as a user
// drives it through the face's window driver; the walk-through's steps are
// one action each. Names are the controls' names, texts UTF-8.
class DemoWindow {
public:
    explicit DemoWindow(std::unique_ptr<WindowDriver> driver);

    [[nodiscard]] TForm1& Form();
    [[nodiscard]] DemoState& Demo();
    [[nodiscard]] ScriptedRandomSource& Random();

    void Click(const std::string& name);
    // Each character typed as one key, to the control with the focus.
    void Type(const std::string& text);
    // One key with its modifiers, as "Alt+N".
    void Key(const std::string& combination);
    // The control holding the focus; "window" when the window itself holds it.
    [[nodiscard]] std::string FocusName();

    // The key step with the key the draws give (indexes of p and q in the
    // prime table, then E).
    void ChooseKey(int pIndex, int qIndex, int e);
    // The contact step, then the text typed into the memo it brings the focus to.
    void TypeText(const std::string& text);
    // The encode, split, encryption and send steps.
    void Send();
    // A click into the D field, then the digits typed.
    void TypeD(const std::string& digits);
    // Clicks "&Neu".
    void New();
    // Clicks the tab of a page, counted from 0.
    void ShowPage(int index);

    // The text of every failure box shown so far, in order.
    [[nodiscard]] const std::vector<std::string>& Failures();
    // What differs from the start state of the window.
    [[nodiscard]] std::vector<std::string> StartStateDifferences();
    // The step controls that are enabled, in the order of the walk-through.
    [[nodiscard]] std::vector<std::string> EnabledStepControls();

private:
    std::unique_ptr<WindowDriver> driver_;
    std::vector<std::string> failures_;
};

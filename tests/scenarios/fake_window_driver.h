// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/tapplication.h"
#include "controls/tform.h"
#include "demo/demo_state.h"
#include "tests/scenarios/window_driver.h"

class TControl;
class TForm1;
struct KeyStroke;

// The user's actions on the window of the fake face, in the core's own words
// through the window's input entry: presses and releases, key strokes with
// the text they type, the fake clipboard and the tabs' page requests. An
// action the core does not offer is ActionUnavailable.
class FakeWindowDriver final : public WindowDriver {
public:
    FakeWindowDriver();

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
    [[nodiscard]] ScriptedRandomSource& Random() override;

private:
    [[nodiscard]] TControl* Focused() const;
    // A key to the control holding the focus, and on through the window.
    void Press(const KeyStroke& stroke);
    // What the window system does: gives the window that state and client
    // area, and tells the window of it.
    void ShowWindow(TWindowState state, int width, int height);

    int argc_ = 1;
    char programName_[16] = "rsa-fake";
    char* argv_[2] = {programName_, nullptr};
    // Outlives the window, as in the program.
    DemoState demo_;
    TApplication application_;
    TForm1& form_;
    // The window system's memory of the window: its state before it was
    // minimised, and its size before it was maximised.
    TWindowState shownBeforeMinimised_ = TWindowState::wsNormal;
    int normalWidth_ = 0;
    int normalHeight_ = 0;
};

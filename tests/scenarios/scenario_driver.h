// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/look.h"

#include <stdexcept>
#include <string>
#include <vector>

// The user's actions on one face's window and what a test reads back; each
// face's runner implements it. Names are the controls' names on the form;
// texts are UTF-8.
class ScenarioDriver {
public:
    virtual ~ScenarioDriver() = default;

    // A click with the left or the middle button; a page is clicked on its tab.
    // The middle click comes with the text selected elsewhere.
    virtual void Click(const std::string& name) = 0;
    virtual void MiddleClick(const std::string& name, const std::string& selection) = 0;
    virtual void Type(const std::string& text) = 0;
    virtual void Paste(const std::string& text) = 0;
    // One key with its modifiers, as "Ctrl+Tab".
    virtual void Key(const std::string& combination) = 0;
    // Another window comes to the front, then this one again.
    virtual void SwitchWindow() = 0;
    // The title bar's buttons, as the window system carries them out: Restore
    // shows the window again as it was before it was minimised, or at its own
    // size after it was maximised.
    virtual void Maximise() = 0;
    virtual void Minimise() = 0;
    virtual void Restore() = 0;
    // The window's edges dragged until its client area would be that size.
    virtual void DragEdges(int width, int height) = 0;

    // The control holding the focus; "window" when the window itself holds it.
    [[nodiscard]] virtual std::string FocusName() = 0;
    [[nodiscard]] virtual std::string PageName() = 0;
    // A control's Text, a memo's line breaks as "\r\n".
    [[nodiscard]] virtual std::string Text(const std::string& name) = 0;
    // A control's place and size in its parent, as the face shows it.
    [[nodiscard]] virtual Box Bounds(const std::string& name) = 0;
    // The window's client area as the window system has it, from its top-left corner.
    [[nodiscard]] virtual Box ClientArea() = 0;
    // The texts of the failure boxes shown since the last call, each closed.
    [[nodiscard]] virtual std::vector<std::string> TakeFailures() = 0;

protected:
    ScenarioDriver() = default;
    ScenarioDriver(const ScenarioDriver&) = default;
    ScenarioDriver& operator=(const ScenarioDriver&) = default;
};

// Prime table indexes of 23 and 29, and E = 13: the key each key step draws.
inline const std::vector<int> ScenarioKeyDraws{8, 9, 13};

// An action the face cannot perform through what its core offers: the scenario fails.
class ActionUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An action this system cannot perform at all, such as a middle-click paste
// without a selection clipboard: the scenario is skipped with the reason.
class ActionImpossibleHere : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

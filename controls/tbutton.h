// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/tcontrol.h"

#include <string>

class CaptionView;

// A push button; OnClick runs on a mouse click, on Space or Enter while the
// button has the focus, and on its accelerator ("&Neu": Alt+N).
class TButton : public TControl {
public:
    explicit TButton(TControl* parent);

    [[nodiscard]] const std::string& Caption() const;
    void SetCaption(const std::string& cp1252Caption);

    // Runs OnClick through the dispatch, as the user's click does.
    void Click();

    // Clicks when the typed character is the caption's accelerator and the
    // user can reach the button.
    bool AnswerAccelerator(char typed) override;

    // Enter and Space, without Ctrl, Alt or Shift, click the button that holds the focus.
    bool KeyPressed(const KeyStroke& key) override;

    TNotifyEvent OnClick;

private:
    CaptionView& view_;
    std::string caption_;
};

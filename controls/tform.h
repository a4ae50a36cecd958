// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/key_stroke.h"
#include "controls/tcontrol.h"

#include <string>

class FormView;

// A top-level window in the button-face colour. OnCreate runs once, after
// all controls exist and before the window is first shown (TApplication::CreateForm).
class TForm : public TControl {
public:
    TForm();

    [[nodiscard]] const std::string& Caption() const;
    void SetCaption(const std::string& cp1252Caption);

    // The size of the area inside the window's border and title bar.
    void SetClientSize(int width, int height);

    // Alt and a caption's marked character, without Ctrl, wherever the focus
    // lies: the first control inside that answers it (AnswerAccelerator).
    // True when one did.
    bool PressAccelerator(const KeyStroke& key);

    TNotifyEvent OnCreate;

private:
    FormView& view_;
    std::string caption_;
};

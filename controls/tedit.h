// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/tcontrol.h"

#include <string>

class EditView;

// A one-line text box; only characters Windows-1252 can hold enter it.
class TEdit : public TControl {
public:
    explicit TEdit(TControl* parent);

    [[nodiscard]] const std::string& Text() const;
    // Shows the text from its beginning.
    void SetText(const std::string& cp1252Text);

    // The face reports the text after each change the user made.
    void UserEdited(const std::string& cp1252Text);

private:
    EditView& view_;
    std::string text_;
};

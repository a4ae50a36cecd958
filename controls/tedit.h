// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/tcontrol.h"

#include <string>
#include <string_view>

class EditView;

// A one-line text box; it takes the user's text as Accepted does, without
// line breaks.
class TEdit : public TControl {
public:
    explicit TEdit(TControl* parent);

    [[nodiscard]] const std::string& Text() const;
    // Shows the text from its beginning.
    void SetText(const std::string& cp1252Text);

    // What the box takes of a text the user made (UTF-8).
    [[nodiscard]] static std::string AcceptedUserText(std::string_view utf8Text);

    // The face reports the view's text (UTF-8) after each change the user
    // made. Returns false when the face must show Text() again.
    [[nodiscard]] bool UserEdited(std::string_view utf8Text);

private:
    EditView& view_;
    std::string text_;
};

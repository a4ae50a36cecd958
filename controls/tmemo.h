// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/control_views.h"
#include "controls/tcustomedit.h"

// A multi-line text box. Its text holds each line break as "\r\n"; only
// characters Windows-1252 can hold enter it, and of the control characters
// only the tab and the line break. Enter starts a new line, Tab moves the
// focus on; Home, End and the vertical moves follow the lines its view lays out.
class TMemo : public TCustomEdit {
public:
    explicit TMemo(TControl* parent);

    // The most characters the user can bring in, counted as Text counts them;
    // 0 means no limit. Typing stops at the limit, a paste inserts what fits.
    [[nodiscard]] int MaxLength() const;
    void SetMaxLength(int maxLength);

    [[nodiscard]] bool WordWrap() const;
    void SetWordWrap(bool wordWrap);

    void SetScrollBars(TScrollStyle scrollBars);

private:
    MemoView& view_;
    bool wordWrap_ = true;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/control_views.h"
#include "controls/deferred_view_update.h"
#include "controls/tcontrol.h"

#include <string>

// A multi-line text box. Its text holds each line break as "\r\n"; only
// characters Windows-1252 can hold enter it, and of the control characters
// only the tab and the line break. Enter starts a new line, Tab moves the
// focus on. A text set by the program reads back at once; the view follows
// as a deferred view update.
class TMemo : public TControl, private DeferredViewUpdate {
public:
    explicit TMemo(TControl* parent);

    // The lines joined with "\r\n"; the breaks made by wrapping are not part of it.
    [[nodiscard]] const std::string& Text() const;
    // Replaces the whole text; runs OnChange at once when the text differs.
    void SetText(const std::string& cp1252Text);

    // The most characters the user can bring in, counted as Text counts them;
    // 0 means no limit. Typing stops at the limit, a paste inserts what fits.
    [[nodiscard]] int MaxLength() const;
    void SetMaxLength(int maxLength);

    [[nodiscard]] bool WordWrap() const;
    void SetWordWrap(bool wordWrap);

    void SetScrollBars(TScrollStyle scrollBars);

    // What of the user's input the memo takes, replacing `replaced` of its
    // text: the accepted characters, as far as the limit allows.
    [[nodiscard]] std::string AcceptedInput(const std::string& cp1252Input, const std::string& replaced) const;
    // The face reports the text after each change the user made; OnChange
    // runs through the dispatch when it differs. What the memo does not take
    // is left out: characters the user cannot bring in, and a change that
    // would pass the limit. Returns false when the face must show Text() again.
    [[nodiscard]] bool UserEdited(const std::string& cp1252Text);

    TNotifyEvent OnChange;

private:
    void ApplyViewUpdate() override;

    MemoView& view_;
    std::string text_;
    int maxLength_ = 0;
    bool wordWrap_ = true;
};

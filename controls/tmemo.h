// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/control_views.h"
#include "controls/deferred_view_update.h"
#include "controls/tcontrol.h"
#include "controls/text_acceptance.h"

#include <string>
#include <string_view>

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

    // What the memo takes of the user's input (all three UTF-8, as the view
    // shows them) in place of the selection `replaced`, with characterBefore
    // before the cursor: what AcceptedInput takes, as far as the limit allows.
    [[nodiscard]] AcceptedInsertion InsertedInput(std::string_view utf8Input, std::string_view utf8Replaced,
                                                  std::string_view utf8CharacterBefore) const;
    // The face reports the view's text (UTF-8) after each change the user
    // made; OnChange runs through the dispatch when it differs. What the memo
    // does not take is left out: what Accepted leaves out, and a change that
    // would pass the limit. Returns false when the face must show Text() again.
    [[nodiscard]] bool UserEdited(std::string_view utf8Text);

    TNotifyEvent OnChange;

private:
    void ApplyViewUpdate() override;

    MemoView& view_;
    std::string text_;
    int maxLength_ = 0;
    bool wordWrap_ = true;
};

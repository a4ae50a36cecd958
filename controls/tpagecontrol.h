// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/focus_exit.h"
#include "controls/key_stroke.h"
#include "controls/tcontrol.h"

#include <vector>

class PageControlView;
class TTabSheet;

// Pages behind a row of tabs. The user changes pages by tab click, Ctrl+Tab,
// Ctrl+Shift+Tab and a tab's accelerator.
class TPageControl : public TControl {
public:
    explicit TPageControl(TControl* parent);

    [[nodiscard]] int PageCount() const;
    [[nodiscard]] TTabSheet* Page(int index) const;

    [[nodiscard]] TTabSheet* ActivePage() const;
    // A change made by the program never fails: a control that would refuse
    // to give up the focus drops its change instead.
    void SetActivePage(const TTabSheet* page);

    // The user asks for a page; the control holding the focus may refuse.
    void RequestPage(int index);

    // A key pressed while the focus lies on a page or the tab row and that
    // the control holding it left: Ctrl+Tab asks for the next page,
    // Ctrl+Shift+Tab for the one before, passing from the last to the first
    // and back. True when the key asked for a page, refused or not.
    bool PageKeyPressed(const KeyStroke& key);
    // A key pressed on the tab row, which holds the focus: the page keys, and
    // the arrows Left and Right ask for the page beside, stopping at the first and the last.
    bool KeyPressed(const KeyStroke& key) override;

    // Brings the first page whose caption's accelerator is the typed
    // character, else asks the controls on the pages.
    bool AnswerAccelerator(char typed) override;

private:
    friend class TTabSheet;

    // Appends a page; TTabSheet's constructor does this.
    void AddPage(TTabSheet* page);
    void PageCaptionChanged(const TTabSheet& page);
    [[nodiscard]] int IndexOf(const TTabSheet* page) const;
    // Brings a page to the front in three steps: the focus leaves a control
    // on the page in front for the page control (the control may refuse, as
    // the request allows; then the change ends), the page is shown, and the
    // focus goes on to the first control of the new page that can take it.
    void BringToFront(int index, FocusRequest request);

    PageControlView& view_;
    std::vector<TTabSheet*> pages_;
    // The page in front; -1 while there is none.
    int activeIndex_ = -1;
};

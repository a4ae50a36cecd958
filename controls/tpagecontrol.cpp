// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tpagecontrol.h"

#include "controls/caption_marks.h"
#include "controls/control_face.h"
#include "controls/control_views.h"
#include "controls/focus_order.h"
#include "controls/page_change.h"
#include "controls/ttabsheet.h"

#include <algorithm>

TPageControl::TPageControl(TControl* parent)
    : TControl(parent, FocusKind::ByTabAndPress)
    , view_(Adopt(ControlFace::Current().MakeView(*this)))
{
}

int TPageControl::PageCount() const
{
    return static_cast<int>(pages_.size());
}

TTabSheet* TPageControl::Page(int index) const
{
    return pages_.at(static_cast<std::size_t>(index));
}

TTabSheet* TPageControl::ActivePage() const
{
    return activeIndex_ >= 0 ? Page(activeIndex_) : nullptr;
}

void TPageControl::SetActivePage(const TTabSheet* page)
{
    const int index = IndexOf(page);
    if (index >= 0) {
        // The reset brings page 1 to the front as its first action and must
        // reach its start state even while the masked edit holds a change it
        // would refuse: the field drops that change and lets the focus go.
        BringToFront(index, FocusRequest::ByStep);
    }
}

void TPageControl::RequestPage(int index)
{
    if (index >= 0 && index < PageCount()) {
        BringToFront(index, FocusRequest::ByUser);
    }
}

bool TPageControl::PageKeyPressed(const KeyStroke& key)
{
    if (key.key != Key::Tab || !key.control || key.alt || PageCount() == 0) {
        return false;
    }
    RequestPage(NeighbourPageIndex(activeIndex_, PageCount(), !key.shift));
    return true;
}

bool TPageControl::KeyPressed(const KeyStroke& key)
{
    const bool arrow = key.key == Key::Left || key.key == Key::Right;
    if (!arrow || !key.WithoutControlOrAlt() || key.shift) {
        return PageKeyPressed(key);
    }
    RequestPage(activeIndex_ + (key.key == Key::Right ? 1 : -1));
    return true;
}

bool TPageControl::AnswerAccelerator(char typed)
{
    for (int index = 0; index < PageCount(); ++index) {
        if (IsAcceleratorKey(Page(index)->Caption(), typed)) {
            RequestPage(index);
            return true;
        }
    }
    return TControl::AnswerAccelerator(typed);
}

void TPageControl::AddPage(TTabSheet* page)
{
    pages_.push_back(page);
    view_.AddPage(*page);
    // The first page is in front until another is brought.
    if (activeIndex_ < 0) {
        activeIndex_ = 0;
    }
    view_.ShowPage(activeIndex_);
}

void TPageControl::PageCaptionChanged(const TTabSheet& page)
{
    view_.ShowTabCaption(IndexOf(&page), page.Caption());
}

int TPageControl::IndexOf(const TTabSheet* page) const
{
    const auto found = std::find(pages_.begin(), pages_.end(), page);
    return found == pages_.end() ? -1 : static_cast<int>(found - pages_.begin());
}

void TPageControl::BringToFront(int index, FocusRequest request)
{
    if (index == activeIndex_) {
        return;
    }
    const TTabSheet* const front = ActivePage();
    TControl* const focused = FocusedControl();
    const bool focusOnOldPage = front != nullptr && focused != nullptr && front->Contains(focused);
    if (focusOnOldPage) {
        if (!FocusMayLeave(focused, request)) {
            return;
        }
        // Until the new page takes the focus, it waits on the page control.
        ReceiveFocus(FocusCause::Step);
    }
    activeIndex_ = index;
    view_.ShowPage(index);
    if (focusOnOldPage) {
        if (TControl* const first = FirstInTabOrder(*Page(index))) {
            first->ReceiveFocus(FocusCause::Step);
        }
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/page_change.h"

bool BringPageToFront(PageView& view, int index, FocusRequest request)
{
    if (index == view.ActivePageIndex()) {
        return false;
    }
    const bool focusOnOldPage = view.FocusOnActivePage();
    if (focusOnOldPage) {
        if (!FocusMayLeave(view.FocusedControl(), request)) {
            return false;
        }
        // Until the new page takes the focus, it waits on the page control.
        view.FocusPageControl();
    }
    view.ShowPage(index);
    if (focusOnOldPage) {
        view.FocusFirstControlOf(index);
    }
    return true;
}

int NeighbourPageIndex(int current, int count, bool forward)
{
    return (current + (forward ? 1 : count - 1)) % count;
}

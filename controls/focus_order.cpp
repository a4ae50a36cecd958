// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/focus_order.h"

#include "controls/focus_exit.h"
#include "controls/tcontrol.h"
#include "controls/tpagecontrol.h"
#include "controls/ttabsheet.h"

#include <algorithm>
#include <vector>

namespace {

// Every control inside the container (itself included) of a kind that takes the focus, in tab order.
void CollectTabOrder(const TControl& container, std::vector<TControl*>& order)
{
    for (TControl* control : container.Controls()) {
        if (control->TakesFocus() != FocusKind::None) {
            order.push_back(control);
        }
        CollectTabOrder(*control, order);
    }
}

[[nodiscard]] std::vector<TControl*> TabOrderIn(const TControl& container)
{
    std::vector<TControl*> order;
    CollectTabOrder(container, order);
    return order;
}

} // namespace

bool CanTakeFocus(const TControl& control)
{
    if (control.TakesFocus() == FocusKind::None) {
        return false;
    }
    for (const TControl* around = &control; around != nullptr; around = around->Parent()) {
        if (!around->Enabled() || !around->Visible()) {
            return false;
        }
        const auto* page = dynamic_cast<const TTabSheet*>(around);
        if (page != nullptr && page->PageControl()->ActivePage() != page) {
            return false;
        }
    }
    return true;
}

TControl* FirstInTabOrder(const TControl& container)
{
    const std::vector<TControl*> order = TabOrderIn(container);
    const auto first = std::find_if(order.begin(), order.end(), [](const TControl* control) { return CanTakeFocus(*control); });
    return first != order.end() ? *first : nullptr;
}

TControl* NextInTabOrder(const TControl& window, const TControl* from, bool forward)
{
    const std::vector<TControl*> order = TabOrderIn(window);
    const auto count = static_cast<int>(order.size());
    const auto found = std::find(order.begin(), order.end(), from);
    // From none, the first step lands on the first control (backwards, the last).
    int at = found != order.end() ? static_cast<int>(found - order.begin()) : (forward ? -1 : count);
    for (int step = 0; step < count; ++step) {
        at = (at + (forward ? 1 : count - 1)) % count;
        if (CanTakeFocus(*order[static_cast<std::size_t>(at)])) {
            return order[static_cast<std::size_t>(at)];
        }
    }
    return nullptr;
}

TControl* TabTarget(TControl& window, bool forward)
{
    TControl* const focused = window.FocusedControl();
    if (!FocusMayLeave(focused, FocusRequest::ByUser)) {
        return nullptr;
    }
    TControl* const next = NextInTabOrder(window, focused, forward);
    return next != focused ? next : nullptr;
}

PressOutcome PressFocus(const TControl* pressed, TControl* focused)
{
    if (pressed == nullptr || pressed->TakesFocus() != FocusKind::ByTabAndPress || !CanTakeFocus(*pressed)) {
        return PressOutcome::FocusStays;
    }
    if (pressed == focused || FocusMayLeave(focused, FocusRequest::ByUser)) {
        return PressOutcome::FocusMoves;
    }
    return PressOutcome::Refused;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tcontrol.h"

#include "controls/control_failures.h"
#include "controls/control_views.h"
#include "controls/focus_exit.h"
#include "controls/tform.h"
#include "controls/focus_order.h"

#include <algorithm>

TControl::TControl(TControl* parent, FocusKind takesFocus)
    : parent_(parent)
    , takesFocus_(takesFocus)
{
    if (parent_ != nullptr) {
        parent_->controls_.push_back(this);
    }
}

TControl::~TControl()
{
    // The last built first, as each leaves its parent's list.
    while (!controls_.empty()) {
        delete controls_.back();
    }
    if (parent_ != nullptr) {
        std::erase(parent_->controls_, this);
    }
}

TControl* TControl::Parent() const
{
    return parent_;
}

TControl& TControl::Window()
{
    TControl* window = this;
    while (window->parent_ != nullptr) {
        window = window->parent_;
    }
    return *window;
}

const std::vector<TControl*>& TControl::Controls() const
{
    return controls_;
}

TControl* TControl::FindControl(std::string_view name)
{
    if (name_ == name) {
        return this;
    }
    for (TControl* control : controls_) {
        // cppcheck-suppress useStlAlgorithm ; the control found is wanted, not only whether there is one
        if (TControl* const found = control->FindControl(name)) {
            return found;
        }
    }
    return nullptr;
}

const std::string& TControl::Name() const
{
    return name_;
}

void TControl::SetName(const std::string& name)
{
    name_ = name;
    view_->SetName(name);
}

Box TControl::Bounds() const
{
    return view_->Bounds();
}

void TControl::SetBounds(const Box& box)
{
    view_->Place(box);
}

TAlign TControl::Align() const
{
    return align_;
}

void TControl::SetAlign(TAlign align)
{
    align_ = align;
    if (parent_ != nullptr) {
        parent_->AlignControls();
    }
}

Box TControl::ClientRect() const
{
    const Box box = Bounds();
    return {0, 0, box.width, box.height};
}

void TControl::AlignControls()
{
    const Box area = ClientRect();
    for (TControl* control : controls_) {
        if (control->align_ == TAlign::alClient) {
            control->SetBounds(area);
        }
    }
}

void TControl::SetFont(const FontSpec& font)
{
    view_->SetFont(font);
}

void TControl::SetTextColour(TextColour colour)
{
    view_->SetTextColour(colour);
}

void TControl::SetAccessibleName(const std::string& name)
{
    view_->SetAccessibleName(name);
}

void TControl::BringToFront()
{
    view_->BringToFront();
}

bool TControl::Enabled() const
{
    return enabled_;
}

void TControl::SetEnabled(bool enabled)
{
    if (!enabled) {
        ReleaseFocus();
    }
    enabled_ = enabled;
    view_->ShowEnabled(enabled);
}

bool TControl::Visible() const
{
    return visible_;
}

void TControl::SetVisible(bool visible)
{
    if (!visible) {
        ReleaseFocus();
    }
    visible_ = visible;
    view_->ShowVisible(visible);
}

FocusKind TControl::TakesFocus() const
{
    return takesFocus_;
}

void TControl::SetFocus()
{
    if (!CanTakeFocus(*this)) {
        throw FocusFailure();
    }
    TControl* const focused = view_->FocusedControl();
    if (focused == this) {
        return;
    }
    // A refusal is thrown here and ends the step.
    static_cast<void>(FocusMayLeave(focused, FocusRequest::BySetFocus));
    ReceiveFocus(FocusCause::Step);
}

TControl* TControl::FocusedControl() const
{
    return view_->FocusedControl();
}

void TControl::FocusArrived(FocusCause cause)
{
    TControl& window = Window();
    const FocusArrival arrival = window.lastFocused_ == this ? FocusArrival::Returned : FocusArrival::MovedIn;
    window.lastFocused_ = this;
    TookFocus(arrival, cause);
}

void TControl::ReceiveFocus(FocusCause cause)
{
    FocusArrived(cause);
    view_->TakeFocus(cause);
}

TControl* TControl::LastFocused() const
{
    return lastFocused_;
}

ControlView& TControl::View() const
{
    return *view_;
}

TForm* TControl::Form()
{
    return dynamic_cast<TForm*>(&Window());
}

bool TControl::KeyPressed(const KeyStroke& /*key*/)
{
    return false;
}

EditResult TControl::Perform(const EditCommand& /*command*/)
{
    return {};
}

bool TControl::AnswerAccelerator(char typed)
{
    return std::any_of(controls_.begin(), controls_.end(), [typed](TControl* control) { return control->AnswerAccelerator(typed); });
}

bool TControl::Contains(const TControl* control) const
{
    for (; control != nullptr; control = control->parent_) {
        if (control == this) {
            return true;
        }
    }
    return false;
}

void TControl::ReleaseFocus()
{
    // So that no control has the focus until the user or a step moves it.
    TControl* const focused = view_->FocusedControl();
    if (parent_ == nullptr || !Contains(focused)) {
        return;
    }
    static_cast<void>(FocusMayLeave(focused, FocusRequest::ByStep));
    TControl& window = Window();
    // A face may tell of no arrival at the window itself, as a page's body has none.
    window.lastFocused_ = &window;
    window.view_->TakeFocus(FocusCause::Step);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/focus_holder.h"
#include "controls/look.h"
#include "controls/tobject.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ControlView;
class TForm;

// What every control holds and offers; a face's view shows it. A control is
// built inside its parent, which owns it and destroys it with itself.
class TControl : public TObject, public FocusHolder {
public:
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    [[nodiscard]] TControl* Parent() const;
    // The controls built inside this one, in the order they were built.
    [[nodiscard]] const std::vector<TControl*>& Controls() const;
    // This control or one inside it, at any depth, of that name; nullptr when none is.
    [[nodiscard]] TControl* FindControl(std::string_view name);

    [[nodiscard]] const std::string& Name() const;
    void SetName(const std::string& name);

    [[nodiscard]] Box Bounds() const;
    void SetBounds(const Box& box);
    void SetFont(const FontSpec& font);
    void SetTextColour(TextColour colour);
    // What assistive technology reads for the control (UTF-8).
    void SetAccessibleName(const std::string& name);
    // Lays the control above its siblings.
    void BringToFront();

    [[nodiscard]] bool Enabled() const;
    // Disabling the control that holds the focus, or the container around
    // it, hands the focus to the window itself; the control drops a change
    // it would refuse (FocusRequest::ByStep).
    void SetEnabled(bool enabled);

    // The control's own flag: true unless the control itself was hidden.
    [[nodiscard]] bool Visible() const;
    // Hiding hands the focus on as disabling does.
    void SetVisible(bool visible);

    // Gives the keyboard focus to the control after the control holding it let it go.
    // Throws FocusFailure when the control is disabled or not shown to the user
    // (hidden, or on a page that is not in front), and the refusal of the
    // control holding the focus when it refuses.
    void SetFocus();

    // The face's view of the control.
    [[nodiscard]] ControlView& View() const;

    // The window the control lies in; nullptr while it lies in none.
    [[nodiscard]] TForm* Form();

    // Alt and the typed character, as the window hands them on: the first
    // control inside, in the order they were built, whose accelerator it is
    // answers it. True when one did.
    virtual bool AnswerAccelerator(char typed);

protected:
    // parent is nullptr only for a window.
    explicit TControl(TControl* parent);

    // Takes the view the face made for this control; returns it as its kind.
    template <class KindView>
    KindView& Adopt(std::unique_ptr<KindView> view)
    {
        view_ = std::move(view);
        return static_cast<KindView&>(*view_);
    }

private:
    [[nodiscard]] bool Contains(const TControl* control) const;
    [[nodiscard]] TControl& Window();
    // Called before the control is disabled or hidden.
    void ReleaseFocus();

    TControl* parent_;
    std::string name_;
    bool enabled_ = true;
    bool visible_ = true;
    // Destroyed after the controls inside, whose views lie within it.
    std::unique_ptr<ControlView> view_;
    std::vector<TControl*> controls_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/edit_command.h"
#include "controls/focus_holder.h"
#include "controls/key_stroke.h"
#include "controls/look.h"
#include "controls/tobject.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ControlView;
class TForm;

// Whether a kind of control takes the keyboard focus, and how the user gives it.
enum class FocusKind {
    // Labels, frames, pages and windows: the focus never rests on them.
    None,
    // Buttons, fields, memos and the page control's tab row: Tab and a press give them the focus.
    ByTabAndPress,
};

// What every control holds and offers; a face's view shows it. A control is
// built inside its parent, which owns it and destroys it with itself.
class TControl : public TObject, public FocusHolder {
public:
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    [[nodiscard]] TControl* Parent() const;
    // The window the control lies in: the control without a parent around it.
    [[nodiscard]] TControl& Window();
    // The controls built inside this one, in the order they were built.
    [[nodiscard]] const std::vector<TControl*>& Controls() const;
    // Whether control is this one or lies inside it, at any depth.
    [[nodiscard]] bool Contains(const TControl* control) const;
    // This control or one inside it, at any depth, of that name; nullptr when none is.
    [[nodiscard]] TControl* FindControl(std::string_view name);

    [[nodiscard]] const std::string& Name() const;
    void SetName(const std::string& name);

    [[nodiscard]] Box Bounds() const;
    void SetBounds(const Box& box);
    [[nodiscard]] TAlign Align() const;
    // An aligned control takes its place in the parent's client area at once,
    // and again whenever that area changes.
    void SetAlign(TAlign align);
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

    [[nodiscard]] FocusKind TakesFocus() const;

    // Gives the keyboard focus to the control after the control holding it let it go.
    // Throws FocusFailure when the control cannot take it (CanTakeFocus), and
    // the refusal of the control holding the focus when it refuses.
    void SetFocus();

    // The control holding the focus in this control's window, as the face
    // has it; the window itself or nullptr when none of its controls does.
    [[nodiscard]] TControl* FocusedControl() const;

    // The face tells the control that the keyboard focus has come to it, and why.
    // It is a return when the control was the last of its window to hold the
    // focus, which then was in another window (the failure box among them)
    // or a menu; any other arrival moves the focus in.
    void FocusArrived(FocusCause cause);

    // The window moves the focus here: the arrival is told at once, then the
    // view takes the focus, so that the face's report of it is a return.
    void ReceiveFocus(FocusCause cause);

    // In a window: the control that the focus came to last, which takes it
    // again when the failure box closes; nullptr or the window itself when none.
    [[nodiscard]] TControl* LastFocused() const;

    // The face's view of the control.
    [[nodiscard]] ControlView& View() const;

    // The window the control lies in; nullptr while it lies in none.
    [[nodiscard]] TForm* Form();

    // A key pressed while the control holds the focus, as the window hands it
    // on first: true when the control used it, and the window looks no further.
    virtual bool KeyPressed(const KeyStroke& key);
    // A user's edit, from a key, a menu, the mouse or an input method; a
    // control that holds no text leaves it (EditResult::used false).
    virtual EditResult Perform(const EditCommand& command);

    // Alt and the typed character, as the window hands them on: the first
    // control inside, in the order they were built, whose accelerator it is
    // answers it. True when one did.
    virtual bool AnswerAccelerator(char typed);

protected:
    // parent is nullptr only for a window.
    TControl(TControl* parent, FocusKind takesFocus);

    // The area inside the control where the controls it holds lie, from its
    // top-left corner; a plain control's is its whole box.
    [[nodiscard]] virtual Box ClientRect() const;
    // Places the controls inside that are aligned to the client area.
    void AlignControls();

    // Takes the view the face made for this control; returns it as its kind.
    template <class KindView>
    KindView& Adopt(std::unique_ptr<KindView> view)
    {
        view_ = std::move(view);
        return static_cast<KindView&>(*view_);
    }

private:
    // Called before the control is disabled or hidden.
    void ReleaseFocus();

    TControl* parent_;
    FocusKind takesFocus_;
    // In a window: the control of its own that the focus came to last, or the
    // window itself when a step handed the focus to it.
    TControl* lastFocused_ = nullptr;
    std::string name_;
    TAlign align_ = TAlign::alNone;
    bool enabled_ = true;
    bool visible_ = true;
    // Destroyed after the controls inside, whose views lie within it.
    std::unique_ptr<ControlView> view_;
    std::vector<TControl*> controls_;
};

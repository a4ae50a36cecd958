// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/focus_exit.h"
#include "platform/widgets/tobject.h"

class QWidget;

// The operations every control offers on top of its Qt widget.
class TControl : public TObject {
public:
    [[nodiscard]] bool Enabled() const;
    // Disabling the control that holds the focus hands the focus to the window itself.
    void SetEnabled(bool enabled);

    // The control's own flag: true unless the control itself was hidden.
    [[nodiscard]] bool Visible() const;
    void SetVisible(bool visible);

    // Gives the keyboard focus to the control after the control holding it let it go.
    // Throws FocusFailure when the control is disabled or not shown to the user
    // (hidden, or on a page that is not in front), and the refusal of the
    // control holding the focus when it refuses.
    void SetFocus();

    // The control of the widget, or nullptr when the widget is none of ours.
    [[nodiscard]] static TControl* Of(QWidget* widget);

protected:
    explicit TControl(QWidget& widget);

    // Asked, through FocusMayLeave only, before the focus leaves this control;
    // throws the control's failure when it refuses to let the focus go.
    virtual void CheckFocusExit();
    // Asked instead when the focus move cannot fail: the control drops
    // whatever would make it refuse, without a word.
    virtual void DiscardRefusedChange();

    friend bool FocusMayLeave(QWidget* focused, FocusRequest request);

private:
    QWidget& widget_;
};

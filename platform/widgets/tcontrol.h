// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/focus_holder.h"
#include "controls/tobject.h"

class QWidget;

// The operations every control offers on top of its Qt widget.
class TControl : public TObject, public FocusHolder {
public:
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

    // The control of the widget, or nullptr when the widget is none of ours.
    [[nodiscard]] static TControl* Of(QWidget* widget);

protected:
    explicit TControl(QWidget& widget);

private:
    // Called before the control is disabled or hidden.
    void ReleaseFocus();

    QWidget& widget_;
};

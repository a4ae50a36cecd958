// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/tcontrol.h"

#include <Qt>

class QWidget;

// Qt's focus policy for a kind of control: Qt gives the focus by press and
// wheel only as the core's kinds allow.
[[nodiscard]] Qt::FocusPolicy FocusPolicyOf(FocusKind kind);

// The part of each of the face's widgets that knows the control it shows.
class ControlWidget {
public:
    ControlWidget(const ControlWidget&) = delete;
    ControlWidget& operator=(const ControlWidget&) = delete;

    // The control the widget shows, or of the nearest widget around it that
    // shows one (a tab row shows its page control); nullptr for none of ours.
    [[nodiscard]] static TControl* ControlOf(const QWidget* widget);

protected:
    explicit ControlWidget(TControl& control);
    ~ControlWidget() = default;

private:
    TControl& control_;
};

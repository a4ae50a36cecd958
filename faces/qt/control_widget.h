// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;
class TControl;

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

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/control_views.h"
#include "controls/tcontrol.h"
#include "faces/qt/control_widget.h"
#include "faces/qt/focus_reason.h"
#include "faces/qt/qt_look.h"

#include <QWidget>

#include <string>

// A Qt widget as the view of a control: what every control shows, in Qt's
// terms. Widget is the Qt class, View the kind of view it is.
template <class Widget, class View>
class QtView : public Widget, public View, public ControlWidget {
public:
    void SetName(const std::string& name) override { this->setObjectName(QString::fromStdString(name)); }
    void Place(const Box& box) override { this->setGeometry(box.left, box.top, box.width, box.height); }
    [[nodiscard]] Box Bounds() const override
    {
        const QRect geometry = this->geometry();
        return {geometry.x(), geometry.y(), geometry.width(), geometry.height()};
    }
    void SetFont(const FontSpec& font) override { this->setFont(QtFont(font)); }
    void SetTextColour(TextColour colour) override { ::SetTextColour(*this, colour); }
    void SetAccessibleName(const std::string& name) override
    {
        this->setAccessibleName(QString::fromStdString(name));
    }
    void BringToFront() override { this->raise(); }
    void ShowEnabled(bool enabled) override { this->setEnabled(enabled); }
    void ShowVisible(bool visible) override { this->setVisible(visible); }
    [[nodiscard]] TControl* FocusedControl() const override
    {
        return ControlOf(this->window()->focusWidget());
    }
    void TakeFocus(FocusCause cause) override { this->setFocus(FocusReasonOf(cause)); }

protected:
    QtView(TControl& control, QWidget* parent)
        : Widget(parent)
        , ControlWidget(control)
    {
        this->setFocusPolicy(FocusPolicyOf(control.TakesFocus()));
    }
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/widget_of.h"

#include "controls/control_views.h"
#include "controls/tbutton.h"
#include "controls/tcustomlabel.h"
#include "controls/tedit.h"
#include "controls/tmaskedit.h"
#include "controls/tmemo.h"

QWidget* WidgetOf(const TControl* control)
{
    return &dynamic_cast<QWidget&>(control->View());
}

QPushButton* WidgetOf(const TButton* button)
{
    return &dynamic_cast<QPushButton&>(button->View());
}

QtLabel* WidgetOf(const TCustomLabel* label)
{
    return &dynamic_cast<QtLabel&>(label->View());
}

QLineEdit* WidgetOf(const TEdit* edit)
{
    return &dynamic_cast<QLineEdit&>(edit->View());
}

QLineEdit* WidgetOf(const TMaskEdit* maskEdit)
{
    return &dynamic_cast<QLineEdit&>(maskEdit->View());
}

QPlainTextEdit* WidgetOf(const TMemo* memo)
{
    return &dynamic_cast<QPlainTextEdit&>(memo->View());
}

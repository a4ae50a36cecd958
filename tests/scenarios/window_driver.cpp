// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/scenarios/window_driver.h"

#include "controls/tpagecontrol.h"
#include "controls/ttabsheet.h"
#include "tests/scenarios/control_text.h"
#include "ui/tform1.h"

#include <stdexcept>

std::string WindowDriver::PageName()
{
    return Form().PageControl1->ActivePage()->Name();
}

std::string WindowDriver::Text(const std::string& name)
{
    return ControlText(Named(name));
}

Box WindowDriver::Bounds(const std::string& name)
{
    return Named(name).Bounds();
}

TControl& WindowDriver::Named(const std::string& name)
{
    TControl* const control = Form().FindControl(name);
    if (control == nullptr)
        throw std::runtime_error("no control named " + name);
    return *control;
}

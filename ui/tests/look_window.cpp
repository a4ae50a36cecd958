// SPDX-License-Identifier: GPL-3.0-or-later
#include "look_window.h"

#include "controls/tapplication.h"
#include "controls/tlabel.h"
#include "faces/qt/widget_of.h"
#include "ui/tform1.h"

#include <QTest>

// Builds the form on this object's own random source and state, then waits until it is exposed, so
// that tests can click and grab at once. Failures here end the program.
LookWindow::LookWindow()
    : form_(TApplication::Instance().CreateForm<TForm1>(random_, state_))
{
    WidgetOf(&form_)->show();
    if (!QTest::qWaitForWindowExposed(WidgetOf(&form_)))
        qFatal("the window was not shown");
}

TLabel& LookWindow::Label(const char* name)
{
    auto* label = dynamic_cast<TLabel*>(form_.FindControl(name));
    if (label == nullptr)
        qFatal("no label %s", name);
    return *label;
}

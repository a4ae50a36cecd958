// SPDX-License-Identifier: GPL-3.0-or-later
#include "look_window.h"

#include "platform/widgets/tapplication.h"
#include "platform/widgets/tlabel.h"
#include "ui/tform1.h"

#include <QTest>

LookWindow::LookWindow()
    : form_(TApplication::Instance().CreateForm<TForm1>(random_, state_))
{
    form_.show();
    if (!QTest::qWaitForWindowExposed(&form_))
        qFatal("the window was not shown");
}

TLabel& LookWindow::Label(const char* name)
{
    auto* label = form_.findChild<TLabel*>(QString::fromLatin1(name));
    if (label == nullptr)
        qFatal("no label %s", name);
    return *label;
}

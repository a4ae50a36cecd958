// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_form.h"

#include "platform/widgets/tbutton.h"
#include "platform/widgets/tedit.h"
#include "platform/widgets/tmaskedit.h"
#include "platform/widgets/tmemo.h"
#include "platform/widgets/tpagecontrol.h"
#include "platform/widgets/ttabsheet.h"

#include <QTest>

// Builds a form for focus and paging tests: three pages with one or two controls each, and a
// button that belongs to the form itself. Each control is created with its container as parent,
// which also owns it. The initializers run in the order the class declares the members, so a
// container must be declared before the controls that use it.
TestForm::TestForm()
    : Pages(new TPageControl(this))
    , FirstPage(new TTabSheet(Pages))
    , SecondPage(new TTabSheet(Pages))
    , ExtraPage(new TTabSheet(Pages))
    , FirstButton(new TButton(FirstPage))
    , Memo(new TMemo(FirstPage))
    , MaskEdit(new TMaskEdit(SecondPage))
    , SecondButton(new TButton(SecondPage))
    , Edit(new TEdit(ExtraPage))
    , NewButton(new TButton(this))
{
    // Names, so that a test can tell which control has the focus.
    SecondPage->setObjectName("SecondPage");
    FirstButton->setObjectName("FirstButton");
    Memo->setObjectName("Memo");
    MaskEdit->setObjectName("MaskEdit");
    SecondButton->setObjectName("SecondButton");
    Edit->setObjectName("Edit");
    NewButton->setObjectName("NewButton");
    SetClientSize(400, 300);
    Pages->setGeometry(0, 0, 400, 300);
    FirstPage->SetCaption("Erste");
    SecondPage->SetCaption("Zweite");
    ExtraPage->SetCaption("&Extra");
    FirstButton->SetCaption("Eins");
    FirstButton->setGeometry(8, 8, 120, 25);
    Memo->setGeometry(8, 40, 300, 120);
    MaskEdit->setGeometry(8, 8, 73, 24);
    SecondButton->SetCaption("Zwei");
    SecondButton->setGeometry(8, 40, 120, 25);
    Edit->setGeometry(8, 8, 150, 21);
    NewButton->SetCaption("&Neu");
    // Spans x 320 to 395 and y 2 to 19, inside the rectangle of Pages, so it must stay above its
    // sibling Pages to be seen and clicked.
    NewButton->setGeometry(320, 2, 75, 17);
}

// Focus tests need an active window; returns false when the window does not become active before
// the wait times out.
bool TestForm::ShowActive()
{
    show();
    activateWindow();
    return QTest::qWaitForWindowActive(this);
}

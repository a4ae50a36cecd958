// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_form.h"

#include "controls/tbutton.h"
#include "controls/tedit.h"
#include "controls/tmaskedit.h"
#include "controls/tmemo.h"
#include "controls/tpagecontrol.h"
#include "controls/ttabsheet.h"

#include "faces/qt/widget_of.h"

#include <QTest>

// Builds the window that the focus and page tests share, and shows it on request. The members are
// initialised in the order the header declares them, so Pages must stay ahead of the sheets and
// each sheet ahead of its controls. Tests count on FirstButton, MaskEdit and Edit receiving the
// focus when their page comes to the front, and on the names set here to find widgets again.
// ShowActive comes after construction and before any focus check.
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
    SecondPage->SetName("SecondPage");
    FirstButton->SetName("FirstButton");
    Memo->SetName("Memo");
    MaskEdit->SetName("MaskEdit");
    SecondButton->SetName("SecondButton");
    Edit->SetName("Edit");
    NewButton->SetName("NewButton");
    SetClientSize(400, 300);
    Pages->SetBounds({0, 0, 400, 300});
    FirstPage->SetCaption("Erste");
    SecondPage->SetCaption("Zweite");
    ExtraPage->SetCaption("&Extra");
    FirstButton->SetCaption("Eins");
    FirstButton->SetBounds({8, 8, 120, 25});
    Memo->SetBounds({8, 40, 300, 120});
    MaskEdit->SetBounds({8, 8, 73, 24});
    SecondButton->SetCaption("Zwei");
    SecondButton->SetBounds({8, 40, 120, 25});
    Edit->SetBounds({8, 8, 150, 21});
    NewButton->SetCaption("&Neu");
    // Lies over the page control's top strip, from x = 320 to 394, yet is a child of the form.
    NewButton->SetBounds({320, 2, 75, 17});
}

bool TestForm::ShowActive()
{
    QWidget* const window = WidgetOf(this);
    window->show();
    window->activateWindow();
    // Gives false when the window is not active within Qt's default waiting time.
    return QTest::qWaitForWindowActive(window);
}

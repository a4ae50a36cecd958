// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/tform.h"

class TButton;
class TEdit;
class TMaskEdit;
class TMemo;
class TPageControl;
class TTabSheet;

// A small window shaped like the program's: a page control with three pages
// and a button above it. The first page holds a button and a memo, the
// second a masked edit and a button, the third ("&Extra") an edit box.
class TestForm : public TForm {
public:
    TestForm();

    // Shows the window and waits until it is active, so that focus moves count.
    [[nodiscard]] bool ShowActive();

    TPageControl* Pages;
    TTabSheet* FirstPage;
    TTabSheet* SecondPage;
    TTabSheet* ExtraPage;
    TButton* FirstButton;
    TMemo* Memo;
    TMaskEdit* MaskEdit;
    TButton* SecondButton;
    TEdit* Edit;
    TButton* NewButton;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/focus_holder.h"
#include "controls/look.h"

#include <cstddef>
#include <string>

class TControl;
class TTabSheet;

// What a face shows of a control. The control holds its state and tells its
// view; a view asks its control back only for what its toolkit measures.

// Every control: its place, look and name, and the focus in its window.
class ControlView {
public:
    virtual ~ControlView() = default;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    // The name the window's description gives it, such as "btn_pqEn".
    virtual void SetName(const std::string& name) = 0;
    virtual void Place(const Box& box) = 0;
    // Where the control is now; a label that sizes itself measures its text.
    [[nodiscard]] virtual Box Bounds() const = 0;
    virtual void SetFont(const FontSpec& font) = 0;
    virtual void SetTextColour(TextColour colour) = 0;
    // What assistive technology reads for the control (UTF-8).
    virtual void SetAccessibleName(const std::string& name) = 0;
    // Lays the control above its siblings.
    virtual void BringToFront() = 0;
    virtual void ShowEnabled(bool enabled) = 0;
    virtual void ShowVisible(bool visible) = 0;

    // The control holding the focus in this control's window; the window
    // itself or nullptr when none of its controls does.
    [[nodiscard]] virtual TControl* FocusedControl() const = 0;
    // Gives the control the focus, which the window moves there for cause;
    // on a window, takes it from every control.
    virtual void TakeFocus(FocusCause cause) = 0;

protected:
    ControlView() = default;
};

// A control that shows a caption: a button, a group box, a page's tab, a window's title.
class CaptionView : public ControlView {
public:
    // The caption with its accelerator marks, Windows-1252.
    virtual void ShowCaption(const std::string& caption) = 0;
};

// A label: its caption laid out in its box.
class LabelView : public CaptionView {
public:
    virtual void ShowWordWrap(bool wordWrap) = 0;
    // With AutoSize the label takes the size of its text.
    virtual void ShowAutoSize(bool autoSize) = 0;
    // Where a character of the shown caption (without its marks) is drawn,
    // from the top-left corner of the label.
    [[nodiscard]] virtual Point TopLeftOf(std::size_t index) const = 0;
};

// A memo or an edit box: text, cursor and selection come from its
// control's TextEditState.
class TextView : public ControlView {
public:
    // Shows the state; no user edit follows from it.
    virtual void ShowState() = 0;
};

// A memo: its text, with each line break "\r\n", and its wrapping.
class MemoView : public TextView {
public:
    virtual void ShowWordWrap(bool wordWrap) = 0;
    virtual void ShowScrollBars(TScrollStyle scrollBars) = 0;
};

// A one-line edit box, which keeps the cursor in sight.
class EditView : public TextView {};

// The masked edit: content, cursor and selection come from its MaskEditState.
class MaskEditView : public ControlView {
public:
    virtual void ShowState() = 0;
    // Tells the user that a key or a focus move was refused.
    virtual void Beep() = 0;
};

// A page control: the tab row and the page in front.
class PageControlView : public ControlView {
public:
    // Appends the page's view behind the pages already there.
    virtual void AddPage(TTabSheet& page) = 0;
    virtual void ShowTabCaption(int index, const std::string& caption) = 0;
    // Shows the page and hides the others; the focus is the control's to move.
    virtual void ShowPage(int index) = 0;
};

// A top-level window.
class FormView : public CaptionView {
public:
    // Shows the area inside the border and title bar at that size. The window
    // system's own changes of it go to TForm::ClientAreaChanged.
    virtual void SetClientSize(int width, int height) = 0;
};

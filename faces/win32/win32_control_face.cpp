// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/win32/win32_control_face.h"

#include "controls/tbutton.h"
#include "controls/tedit.h"
#include "controls/tform.h"
#include "controls/tgroupbox.h"
#include "controls/tlabel.h"
#include "controls/tmaskedit.h"
#include "controls/tmemo.h"
#include "controls/tpagecontrol.h"
#include "controls/tpanel.h"
#include "controls/tstatictext.h"
#include "controls/ttabsheet.h"
#include "faces/win32/win32_button.h"
#include "faces/win32/win32_edit.h"
#include "faces/win32/win32_form.h"
#include "faces/win32/win32_groupbox.h"
#include "faces/win32/win32_label.h"
#include "faces/win32/win32_maskedit.h"
#include "faces/win32/win32_memo.h"
#include "faces/win32/win32_pagecontrol.h"
#include "faces/win32/win32_panel.h"
#include "faces/win32/win32_tabsheet.h"

namespace {

// The window of the control's parent, inside which the control's window lies.
HWND ParentWindow(const TControl& control)
{
    // The control must have a parent, and that parent's view must have been made already: the
    // pointer is dereferenced unchecked. Views are therefore made from the outside in, the form
    // first.
    return NativeWindow::Of(*control.Parent()).Window();
}

} // namespace

std::unique_ptr<FormView> Win32ControlFace::MakeView(TForm& form)
{
    // A form's view is made without a parent window, so this overload alone does not call
    // ParentWindow.
    return std::make_unique<Win32Form>(form);
}

std::unique_ptr<CaptionView> Win32ControlFace::MakeView(TButton& button)
{
    // The new view gets the control by reference, so the control must outlive it; the caller owns
    // the view.
    return std::make_unique<Win32Button>(button, ParentWindow(button));
}

std::unique_ptr<LabelView> Win32ControlFace::MakeView(TLabel& label)
{
    // Labels and static texts share one view class and differ here only in the frame: None for a
    // TLabel, Outline for a TStaticText.
    return std::make_unique<Win32Label>(label, ParentWindow(label), Win32Label::Frame::None);
}

std::unique_ptr<LabelView> Win32ControlFace::MakeView(TStaticText& staticText)
{
    return std::make_unique<Win32Label>(staticText, ParentWindow(staticText), Win32Label::Frame::Outline);
}

std::unique_ptr<MemoView> Win32ControlFace::MakeView(TMemo& memo)
{
    return std::make_unique<Win32Memo>(memo, ParentWindow(memo));
}

std::unique_ptr<MaskEditView> Win32ControlFace::MakeView(TMaskEdit& maskEdit)
{
    return std::make_unique<Win32MaskEdit>(maskEdit, ParentWindow(maskEdit));
}

std::unique_ptr<EditView> Win32ControlFace::MakeView(TEdit& edit)
{
    return std::make_unique<Win32Edit>(edit, ParentWindow(edit));
}

std::unique_ptr<CaptionView> Win32ControlFace::MakeView(TGroupBox& groupBox)
{
    // Group boxes, buttons and pages are all handed back as a CaptionView, so the caller can tell
    // them apart only by the control it passed in.
    return std::make_unique<Win32GroupBox>(groupBox, ParentWindow(groupBox));
}

std::unique_ptr<ControlView> Win32ControlFace::MakeView(TPanel& panel)
{
    // The result is a plain ControlView, so callers reach nothing specific to a panel through it.
    return std::make_unique<Win32Panel>(panel, ParentWindow(panel));
}

std::unique_ptr<PageControlView> Win32ControlFace::MakeView(TPageControl& pageControl)
{
    return std::make_unique<Win32PageControl>(pageControl, ParentWindow(pageControl));
}

std::unique_ptr<CaptionView> Win32ControlFace::MakeView(TTabSheet& page)
{
    return std::make_unique<Win32TabSheet>(page, ParentWindow(page));
}

SystemClipboard* Win32ControlFace::Clipboard()
{
    // Points to a member of this face: it is never null, must not be deleted and is valid only as
    // long as the face lives.
    return &clipboard_;
}

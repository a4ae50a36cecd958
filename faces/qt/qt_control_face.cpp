// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/qt_control_face.h"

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
#include "faces/qt/qt_button.h"
#include "faces/qt/qt_edit.h"
#include "faces/qt/qt_form.h"
#include "faces/qt/qt_groupbox.h"
#include "faces/qt/qt_label.h"
#include "faces/qt/qt_maskedit.h"
#include "faces/qt/qt_memo.h"
#include "faces/qt/qt_pagecontrol.h"
#include "faces/qt/qt_panel.h"
#include "faces/qt/qt_tabsheet.h"
#include "faces/qt/widget_of.h"

namespace {

// The widget of the control's parent, inside which the control's widget
// lies; a control built without a parent is a window of its own.
QWidget* ParentWidget(const TControl& control)
{
    return control.Parent() != nullptr ? WidgetOf(control.Parent()) : nullptr;
}

} // namespace

std::unique_ptr<FormView> QtControlFace::MakeView(TForm& form)
{
    return std::make_unique<QtForm>(form);
}

std::unique_ptr<CaptionView> QtControlFace::MakeView(TButton& button)
{
    return std::make_unique<QtButton>(button, ParentWidget(button));
}

std::unique_ptr<LabelView> QtControlFace::MakeView(TLabel& label)
{
    return std::make_unique<QtLabel>(label, ParentWidget(label), QtLabel::Frame::None);
}

std::unique_ptr<LabelView> QtControlFace::MakeView(TStaticText& staticText)
{
    return std::make_unique<QtLabel>(staticText, ParentWidget(staticText), QtLabel::Frame::Outline);
}

std::unique_ptr<MemoView> QtControlFace::MakeView(TMemo& memo)
{
    return std::make_unique<QtMemo>(memo, ParentWidget(memo));
}

std::unique_ptr<MaskEditView> QtControlFace::MakeView(TMaskEdit& maskEdit)
{
    return std::make_unique<QtMaskEdit>(maskEdit, ParentWidget(maskEdit));
}

std::unique_ptr<EditView> QtControlFace::MakeView(TEdit& edit)
{
    return std::make_unique<QtEdit>(edit, ParentWidget(edit));
}

std::unique_ptr<CaptionView> QtControlFace::MakeView(TGroupBox& groupBox)
{
    return std::make_unique<QtGroupBox>(groupBox, ParentWidget(groupBox));
}

std::unique_ptr<ControlView> QtControlFace::MakeView(TPanel& panel)
{
    return std::make_unique<QtPanel>(panel, ParentWidget(panel));
}

std::unique_ptr<PageControlView> QtControlFace::MakeView(TPageControl& pageControl)
{
    return std::make_unique<QtPageControl>(pageControl, ParentWidget(pageControl));
}

std::unique_ptr<CaptionView> QtControlFace::MakeView(TTabSheet& page)
{
    return std::make_unique<QtTabSheet>(page);
}

SystemClipboard* QtControlFace::Clipboard()
{
    return &clipboard_;
}

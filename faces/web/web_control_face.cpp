// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/web/web_control_face.h"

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
#include "faces/web/web_button.h"
#include "faces/web/web_containers.h"
#include "faces/web/web_edit.h"
#include "faces/web/web_label.h"
#include "faces/web/web_mask_edit.h"
#include "faces/web/web_memo.h"
#include "faces/web/web_page_control.h"

std::unique_ptr<FormView> WebControlFace::MakeView(TForm& form)
{
    return std::make_unique<WebForm>(form);
}

std::unique_ptr<CaptionView> WebControlFace::MakeView(TButton& button)
{
    return std::make_unique<WebButton>(button, ParentElementOf(button));
}

std::unique_ptr<LabelView> WebControlFace::MakeView(TLabel& label)
{
    return std::make_unique<WebLabel>(label, ParentElementOf(label), WebLabel::Frame::None);
}

std::unique_ptr<LabelView> WebControlFace::MakeView(TStaticText& staticText)
{
    return std::make_unique<WebLabel>(staticText, ParentElementOf(staticText), WebLabel::Frame::Outline);
}

std::unique_ptr<MemoView> WebControlFace::MakeView(TMemo& memo)
{
    return std::make_unique<WebMemo>(memo, ParentElementOf(memo));
}

std::unique_ptr<MaskEditView> WebControlFace::MakeView(TMaskEdit& maskEdit)
{
    return std::make_unique<WebMaskEdit>(maskEdit, ParentElementOf(maskEdit));
}

std::unique_ptr<EditView> WebControlFace::MakeView(TEdit& edit)
{
    return std::make_unique<WebEdit>(edit, ParentElementOf(edit));
}

std::unique_ptr<CaptionView> WebControlFace::MakeView(TGroupBox& groupBox)
{
    return std::make_unique<WebGroupBox>(groupBox, ParentElementOf(groupBox));
}

std::unique_ptr<ControlView> WebControlFace::MakeView(TPanel& panel)
{
    return std::make_unique<WebPanel>(panel, ParentElementOf(panel));
}

std::unique_ptr<PageControlView> WebControlFace::MakeView(TPageControl& pageControl)
{
    return std::make_unique<WebPageControl>(pageControl, ParentElementOf(pageControl));
}

std::unique_ptr<CaptionView> WebControlFace::MakeView(TTabSheet& page)
{
    return std::make_unique<WebTabSheet>(page);
}

SystemClipboard* WebControlFace::Clipboard()
{
    return nullptr;
}

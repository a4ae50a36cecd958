// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/fake/fake_face.h"

#include "controls/control_views.h"
#include "controls/memo_text.h"
#include "controls/tbutton.h"
#include "controls/tcustomedit.h"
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

#include "base/cp1252.h"

#include <algorithm>

namespace {

template <class View>
class FakeView : public View {
public:
    FakeView(FakeFace& face, TControl& control)
        : face_(face)
        , control_(control)
    {
    }

    void SetName(const std::string& /*name*/) override {}
    void Place(const Box& box) override { box_ = box; }
    [[nodiscard]] Box Bounds() const override { return box_; }
    void SetFont(const FontSpec& /*font*/) override {}
    void SetTextColour(TextColour /*colour*/) override {}
    void SetAccessibleName(const std::string& name) override { Show("name " + name); }
    void BringToFront() override {}
    void ShowEnabled(bool /*enabled*/) override {}
    void ShowVisible(bool /*visible*/) override {}
    [[nodiscard]] TControl* FocusedControl() const override { return face_.focused; }
    // The core tells the control of each move it makes itself.
    void TakeFocus(FocusCause /*cause*/) override { face_.focused = &control_; }

protected:
    void Show(const std::string& what) { face_.shown.push_back(control_.Name() + ": " + what); }

    FakeFace& face_;
    TControl& control_;

private:
    Box box_{};
};

class FakeCaptionView : public FakeView<CaptionView> {
public:
    using FakeView::FakeView;
    void ShowCaption(const std::string& caption) override { Show("caption " + caption); }
};

class FakeFormView : public FakeView<FormView> {
public:
    using FakeView::FakeView;
    void ShowCaption(const std::string& caption) override { Show("title " + caption); }
    void SetClientSize(int width, int height) override
    {
        face_.clientWidth = width;
        face_.clientHeight = height;
        Show("client size " + std::to_string(width) + " x " + std::to_string(height));
    }
};

class FakeLabelView : public FakeView<LabelView> {
public:
    using FakeView::FakeView;
    void ShowCaption(const std::string& caption) override { Show("caption " + caption); }
    void ShowWordWrap(bool /*wordWrap*/) override {}
    void ShowAutoSize(bool /*autoSize*/) override {}
    // Every character seven pixels wide, on one line.
    [[nodiscard]] Point TopLeftOf(std::size_t index) const override { return {static_cast<int>(index) * 7, 0}; }
};

// A memo's or an edit box's text, with the cursor as "|" or the selection in brackets.
template <class View>
class FakeTextView : public FakeView<View> {
public:
    FakeTextView(FakeFace& face, TCustomEdit& edit)
        : FakeView<View>(face, edit)
        , edit_(edit)
    {
    }
    void ShowState() override
    {
        const TextEditState& state = edit_.State();
        std::string shown = WithLfLineBreaks(state.Text());
        const auto start = static_cast<std::size_t>(std::min(state.Anchor(), state.Cursor()));
        const auto end = static_cast<std::size_t>(std::max(state.Anchor(), state.Cursor()));
        if (start == end) {
            shown.insert(start, "|");
        } else {
            shown.insert(end, "]");
            shown.insert(start, "[");
        }
        this->Show("text " + shown);
    }

private:
    TCustomEdit& edit_;
};

class FakeMemoView : public FakeTextView<MemoView> {
public:
    using FakeTextView::FakeTextView;
    void ShowWordWrap(bool /*wordWrap*/) override {}
    void ShowScrollBars(TScrollStyle /*scrollBars*/) override {}
};

using FakeEditView = FakeTextView<EditView>;

class FakeMaskEditView : public FakeView<MaskEditView> {
public:
    FakeMaskEditView(FakeFace& face, TMaskEdit& maskEdit)
        : FakeView(face, maskEdit)
        , maskEdit_(maskEdit)
    {
    }
    void ShowState() override
    {
        Show("content [" + maskEdit_.State().Content() + "] cursor " + std::to_string(maskEdit_.State().Cursor()));
    }
    void Beep() override { Show("beep"); }

private:
    TMaskEdit& maskEdit_;
};

class FakePageControlView : public FakeView<PageControlView> {
public:
    using FakeView::FakeView;
    void AddPage(TTabSheet& /*page*/) override {}
    void ShowTabCaption(int index, const std::string& caption) override
    {
        Show("tab " + std::to_string(index) + " " + caption);
    }
    void ShowPage(int /*index*/) override {}
};

} // namespace

std::unique_ptr<FormView> FakeFace::MakeView(TForm& form)
{
    return std::make_unique<FakeFormView>(*this, form);
}

std::unique_ptr<CaptionView> FakeFace::MakeView(TButton& button)
{
    return std::make_unique<FakeCaptionView>(*this, button);
}

std::unique_ptr<LabelView> FakeFace::MakeView(TLabel& label)
{
    return std::make_unique<FakeLabelView>(*this, label);
}

std::unique_ptr<LabelView> FakeFace::MakeView(TStaticText& staticText)
{
    return std::make_unique<FakeLabelView>(*this, staticText);
}

std::unique_ptr<MemoView> FakeFace::MakeView(TMemo& memo)
{
    return std::make_unique<FakeMemoView>(*this, memo);
}

std::unique_ptr<MaskEditView> FakeFace::MakeView(TMaskEdit& maskEdit)
{
    return std::make_unique<FakeMaskEditView>(*this, maskEdit);
}

std::unique_ptr<EditView> FakeFace::MakeView(TEdit& edit)
{
    return std::make_unique<FakeEditView>(*this, edit);
}

std::unique_ptr<CaptionView> FakeFace::MakeView(TGroupBox& groupBox)
{
    return std::make_unique<FakeCaptionView>(*this, groupBox);
}

std::unique_ptr<ControlView> FakeFace::MakeView(TPanel& panel)
{
    return std::make_unique<FakeCaptionView>(*this, panel);
}

std::unique_ptr<PageControlView> FakeFace::MakeView(TPageControl& pageControl)
{
    return std::make_unique<FakePageControlView>(*this, pageControl);
}

std::unique_ptr<CaptionView> FakeFace::MakeView(TTabSheet& page)
{
    return std::make_unique<FakeCaptionView>(*this, page);
}

SystemClipboard* FakeFace::Clipboard()
{
    return &clipboard;
}

std::string FakeClipboard::Text() const
{
    return text;
}

void FakeClipboard::SetText(const std::string& cp1252Text)
{
    text = Cp1252ToUtf8(cp1252Text);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The control classes driven through a face without a toolkit.

#include "faces/fake/fake_face.h"

#include "base/failure.h"
#include "controls/control_failures.h"
#include "controls/control_views.h"
#include "controls/event_dispatch.h"
#include "controls/focus_exit.h"
#include "controls/tbutton.h"
#include "controls/tform.h"
#include "controls/tlabel.h"
#include "controls/tmaskedit.h"
#include "controls/tmemo.h"
#include "controls/tpagecontrol.h"
#include "controls/tpanel.h"
#include "controls/ttabsheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A window like the program's: two pages; the first holds a panel with a
// label and a memo, the second a masked edit and a button.
class ControlsFixture : public testing::Test {
protected:
    ControlsFixture()
    {
        Name(pages_, "pages");
        Name(*first_, "first");
        Name(*second_, "second");
        Name(*panel_, "panel");
        Name(*label_, "label");
        Name(*memo_, "memo");
        Name(*edit_, "edit");
        Name(*button_, "button");
        memo_->OnChange = [this](TObject*) { ++memoChanges_; };
        edit_->OnChange = [this](TObject*) { ++editChanges_; };
    }

    static void Name(TControl& control, const char* name) { control.SetName(name); }

    // The user moves into the field on the second page and types a digit
    // into position 3, which leaves the required positions empty.
    void TypeRefusedChange()
    {
        pages_.SetActivePage(second_);
        edit_->SetFocus();
        static_cast<void>(edit_->Perform(SelectCommand(2, 2)));
        edit_->Perform({EditAction::Type, "7"});
        ASSERT_EQ(edit_->Text(), "  7");
        editChanges_ = 0;
        face_.shown.clear();
    }

    [[nodiscard]] bool Shown(const std::string& what) const
    {
        return std::find(face_.shown.begin(), face_.shown.end(), what) != face_.shown.end();
    }

    [[nodiscard]] static std::string Shown(const Box& box)
    {
        return std::to_string(box.left) + " " + std::to_string(box.top) + " " + std::to_string(box.width) + " x "
               + std::to_string(box.height);
    }

    FakeFace face_;
    std::vector<std::string> failures_;
    EventDispatch dispatch_{"Rsa", [this](const std::string&, const std::string& text) { failures_.push_back(text); }};
    TForm form_;
    TPageControl pages_{&form_};
    TTabSheet* first_ = new TTabSheet(&pages_);
    TTabSheet* second_ = new TTabSheet(&pages_);
    TPanel* panel_ = new TPanel(first_);
    TLabel* label_ = new TLabel(panel_);
    TMemo* memo_ = new TMemo(first_);
    TMaskEdit* edit_ = new TMaskEdit(second_);
    TButton* button_ = new TButton(second_);
    int memoChanges_ = 0;
    int editChanges_ = 0;
};

TEST_F(ControlsFixture, ParentsOwnAndFindTheControlsBuiltInside)
{
    EXPECT_EQ(form_.FindControl("label"), label_);
    EXPECT_EQ(form_.FindControl("Label"), nullptr);
    EXPECT_EQ((second_->Controls()), (std::vector<TControl*>{edit_, button_}));
    delete edit_;
    EXPECT_EQ((second_->Controls()), (std::vector<TControl*>{button_}));
    EXPECT_EQ(form_.FindControl("edit"), nullptr);
}

// A step that takes the field's page, or the field, out of the user's reach
// never fails: the field drops its refused change and the window takes the focus.
struct StepAway {
    const char* name;
    std::function<void(TTabSheet& fieldPage, TMaskEdit& field, TTabSheet& otherPage)> step;
};

void PrintTo(const StepAway& step, std::ostream* out)
{
    *out << step.name;
}

class StepAwayTest : public ControlsFixture, public testing::WithParamInterface<StepAway> {};

TEST_P(StepAwayTest, DropsTheRefusedChange)
{
    TypeRefusedChange();
    GetParam().step(*second_, *edit_, *first_);
    EXPECT_EQ(edit_->Text(), "");
    EXPECT_EQ(editChanges_, 1);
    EXPECT_NE(face_.focused, edit_);
    EXPECT_TRUE(failures_.empty());
    EXPECT_FALSE(Shown("edit: beep"));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StepAwayTest,
    testing::Values(
        StepAway{"DisableTheField", [](TTabSheet&, TMaskEdit& field, TTabSheet&) { field.SetEnabled(false); }},
        StepAway{"HideTheField", [](TTabSheet&, TMaskEdit& field, TTabSheet&) { field.SetVisible(false); }},
        StepAway{"DisableItsPage", [](TTabSheet& page, TMaskEdit&, TTabSheet&) { page.SetEnabled(false); }},
        StepAway{"HideItsPage", [](TTabSheet& page, TMaskEdit&, TTabSheet&) { page.SetVisible(false); }},
        StepAway{"BringAnotherPage",
                 [](const TTabSheet& page, TMaskEdit&, const TTabSheet& other) { page.PageControl()->SetActivePage(&other); }}),
    [](const testing::TestParamInfo<StepAway>& row) { return std::string(row.param.name); });

TEST_F(ControlsFixture, DisablingAControlBesideTheFocusLeavesTheFocus)
{
    TypeRefusedChange();
    button_->SetEnabled(false);
    first_->SetEnabled(false);
    EXPECT_EQ(face_.focused, edit_);
    EXPECT_EQ(edit_->Text(), "  7");
}

TEST_F(ControlsFixture, SetFocusAwayFromARefusedChangeThrowsTheRefusal)
{
    TypeRefusedChange();
    EXPECT_THROW(button_->SetFocus(), EditMaskFailure);
    EXPECT_EQ(face_.focused, edit_);
    EXPECT_TRUE(Shown("edit: beep"));
    EXPECT_EQ(edit_->Text(), "  7");
}

TEST_F(ControlsFixture, SetFocusOutOfTheUsersReachFails)
{
    pages_.SetActivePage(first_);
    EXPECT_THROW(button_->SetFocus(), FocusFailure);
    memo_->SetEnabled(false);
    EXPECT_THROW(memo_->SetFocus(), FocusFailure);
    // A label is no kind of control that takes the focus.
    EXPECT_THROW(label_->SetFocus(), FocusFailure);
}

TEST_F(ControlsFixture, UserPageRequestRefusedShowsTheFailureAndKeepsThePage)
{
    TypeRefusedChange();
    pages_.RequestPage(0);
    EXPECT_EQ(pages_.ActivePage(), second_);
    EXPECT_EQ(failures_.size(), 1U);
    EXPECT_EQ(edit_->Text(), "  7");
}

TEST_F(ControlsFixture, MemoRunsOnChangeOnlyForAnotherText)
{
    memo_->SetText("a\nb");
    EXPECT_EQ(memo_->Text(), "a\r\nb");
    EXPECT_EQ(memoChanges_, 1);
    EXPECT_TRUE(Shown("memo: text |a\nb"));
    face_.shown.clear();

    memo_->SetText("a\r\nb");
    EXPECT_EQ(memoChanges_, 1);
    EXPECT_TRUE(face_.shown.empty());

    static_cast<void>(memo_->Perform({EditAction::Backspace}));
    EXPECT_EQ(memoChanges_, 1);
    static_cast<void>(memo_->Perform({EditAction::MoveEnd}));
    static_cast<void>(memo_->Perform({EditAction::Type, "c"}));
    EXPECT_EQ(memo_->Text(), "a\r\nbc");
    EXPECT_EQ(memoChanges_, 2);
    EXPECT_EQ(face_.shown.back(), "memo: text a\nbc|");
}

// The user's edit raises OnChange through the dispatch: its failure is shown, not thrown.
TEST_F(ControlsFixture, MemoShowsTheFailureOfAnEditsHandler)
{
    memo_->OnChange = [](TObject*) { throw Failure("kaputt"); };
    EXPECT_NO_THROW(static_cast<void>(memo_->Perform({EditAction::Type, "x"})));
    EXPECT_EQ(memo_->Text(), "x");
    EXPECT_EQ(failures_, (std::vector<std::string>{"kaputt."}));
}

// What the window system tells the window, one report a row.
struct WindowReport {
    TWindowState state;
    int width;
    int height;
};

struct ClientAreaCase {
    const char* name;
    TFormBorderStyle borderStyle;
    std::vector<WindowReport> reports;
    // The page control's bounds afterwards; it fills the client area.
    Box pages;
    // Whether the window asked to be shown at its own size again.
    bool asksForItsOwnSize;
};

std::ostream& operator<<(std::ostream& out, const ClientAreaCase& row)
{
    return out << row.name;
}

class ClientAreaTest : public ControlsFixture, public testing::WithParamInterface<ClientAreaCase> {};

TEST_P(ClientAreaTest, AlignedControlFollowsTheClientArea)
{
    form_.SetName("form");
    form_.SetBorderStyle(GetParam().borderStyle);
    form_.SetClientSize(400, 300);
    pages_.SetAlign(TAlign::alClient);
    auto* const button = new TButton(&form_);
    button->SetBounds({300, 2, 75, 17});
    ASSERT_EQ(Shown(pages_.Bounds()), Shown(Box{0, 0, 400, 300}));
    face_.shown.clear();

    for (const WindowReport& report : GetParam().reports)
        form_.ClientAreaChanged(report.state, report.width, report.height);

    EXPECT_EQ(Shown(pages_.Bounds()), Shown(GetParam().pages));
    EXPECT_EQ(Shown(button->Bounds()), Shown(Box{300, 2, 75, 17}));
    EXPECT_EQ(Shown("form: client size 400 x 300"), GetParam().asksForItsOwnSize);
}

using enum TWindowState;
using enum TFormBorderStyle;

INSTANTIATE_TEST_SUITE_P(
    Reports, ClientAreaTest,
    testing::Values(
        ClientAreaCase{"Maximised", bsSingle, {{wsMaximized, 1024, 740}}, {0, 0, 1024, 740}, false},
        // X11 window managers tell of the state before they give back the size.
        ClientAreaCase{"RestoredStateToldFirst", bsSingle,
                       {{wsMaximized, 1024, 740}, {wsNormal, 1024, 740}, {wsNormal, 400, 300}}, {0, 0, 400, 300},
                       false},
        ClientAreaCase{"EdgesDragged", bsSingle, {{wsNormal, 500, 380}}, {0, 0, 400, 300}, true},
        ClientAreaCase{"SizeableEdgesDragged", bsSizeable, {{wsNormal, 500, 380}}, {0, 0, 500, 380}, false},
        ClientAreaCase{"EdgesDraggedAfterRestoring", bsSingle,
                       {{wsMaximized, 1024, 740}, {wsNormal, 400, 300}, {wsNormal, 380, 250}}, {0, 0, 400, 300},
                       true},
        ClientAreaCase{"MinimisedWhileMaximised", bsSingle, {{wsMaximized, 1024, 740}, {wsMinimized, 0, 0}},
                       {0, 0, 1024, 740}, false},
        ClientAreaCase{"ShownAgainMaximised", bsSingle,
                       {{wsMaximized, 1024, 740}, {wsMinimized, 0, 0}, {wsMaximized, 1024, 740}}, {0, 0, 1024, 740},
                       false},
        ClientAreaCase{"ShownAgainWithAnotherSize", bsSingle, {{wsMinimized, 0, 0}, {wsNormal, 410, 310}},
                       {0, 0, 400, 300}, true}),
    [](const testing::TestParamInfo<ClientAreaCase>& row) { return std::string(row.param.name); });

// The focus comes back from another window, such as the failure box, whose
// toolkit may have left the view's cursor elsewhere: the fields show their own again.
TEST_F(ControlsFixture, AReturnOfTheFocusShowsTheFieldsCursorAgain)
{
    TypeRefusedChange();
    edit_->FocusArrived(FocusCause::WindowActivated);
    EXPECT_EQ(face_.shown, (std::vector<std::string>{"edit: content [  7 ] cursor 3"}));

    pages_.SetActivePage(first_);
    memo_->SetText("ab");
    memo_->SetFocus();
    face_.shown.clear();
    memo_->FocusArrived(FocusCause::WindowActivated);
    EXPECT_EQ(face_.shown, (std::vector<std::string>{"memo: text |ab"}));
}

struct SpokenLabel {
    const char* caption;
    const char* name;
};

class LabelNameTest : public ControlsFixture, public testing::WithParamInterface<SpokenLabel> {};

TEST_P(LabelNameTest, IsReadAsMeaningAndCaption)
{
    label_->SetMeaning("Blöcke B");
    label_->SetCaption(GetParam().caption);
    EXPECT_EQ(face_.shown.back(), std::string("label: name ") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Captions, LabelNameTest,
                         testing::Values(SpokenLabel{"23", "Blöcke B: 23"},
                                         SpokenLabel{" 12 34\r\n56", "Blöcke B: 12 34 56"},
                                         SpokenLabel{" \r\n", "Blöcke B: leer"},
                                         SpokenLabel{"F&&E \xE4", "Blöcke B: F&E ä"}));

} // namespace

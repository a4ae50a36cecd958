// SPDX-License-Identifier: GPL-3.0-or-later
// Where the keyboard focus may go, in which order, and what moves it: the
// core's rules, driven through the face without a toolkit.

#include "faces/fake/fake_face.h"

#include "controls/event_dispatch.h"
#include "controls/focus_order.h"
#include "controls/tbutton.h"
#include "controls/tform.h"
#include "controls/tgroupbox.h"
#include "controls/tlabel.h"
#include "controls/tmaskedit.h"
#include "controls/tmemo.h"
#include "controls/tpagecontrol.h"
#include "controls/tpanel.h"
#include "controls/tstatictext.h"
#include "controls/ttabsheet.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A window like the program's: a page control of three pages and "new" over
// the tab row, built last. Page "key" holds a label, a group box with the
// buttons "draw" and "contact" and a panel with a memo; page "receive" the
// field, a static text and "decrypt"; page "empty" only a disabled button.
class FocusWindow {
public:
    FocusWindow()
    {
        controls_ = {{"window", &form_}, {"pages", &pages_}, {"key", key_},         {"receive", receive_},
                     {"empty", empty_},  {"label", label_},  {"group", group_},     {"draw", draw_},
                     {"contact", contact_}, {"panel", panel_}, {"memo", memo_},     {"field", field_},
                     {"cipher", cipher_}, {"decrypt", decrypt_}, {"idle", idle_}, {"new", new_}};
        idle_->SetEnabled(false);
        // Laid above the tab row, as "&Neu" is; its place in the tab order stays.
        new_->BringToFront();
    }

    [[nodiscard]] TControl* Named(const std::string& name) const { return controls_.at(name); }

    // The name of the control holding the focus: "none" for none.
    [[nodiscard]] std::string Focused() const
    {
        for (const auto& [name, control] : controls_) {
            if (control == face.focused) {
                return name;
            }
        }
        return "none";
    }

    // A step brings the page to the front.
    void Show(const std::string& page) { pages_.SetActivePage(pages_.Page(IndexOf(page))); }
    // The user asks for the page by its tab.
    void RequestPage(const std::string& page) { pages_.RequestPage(IndexOf(page)); }
    [[nodiscard]] std::string InFront() const
    {
        for (const auto& [name, control] : controls_) {
            if (control == pages_.ActivePage()) {
                return name;
            }
        }
        return "none";
    }

    // A press on the control through the window, which moves the focus as the core answers.
    PressOutcome Press(TControl* pressed) { return form_.Press(pressed); }
    // Tab (forward) or Shift+Tab, handed to the window.
    void Tab(bool forward)
    {
        KeyStroke tab;
        tab.key = Key::Tab;
        tab.shift = !forward;
        static_cast<void>(form_.KeyDown(tab));
    }

    // The user presses into the empty field on page "receive" and types a
    // digit into position 3: the required positions are empty.
    void TypeRefusedChange()
    {
        Show("receive");
        static_cast<void>(Press(field_));
        TypeIntoField(2, "7");
    }

    // The user types at a position of the field, which holds the focus.
    void TypeIntoField(int position, const char* typed)
    {
        static_cast<void>(field_->Perform(SelectCommand(position, position)));
        static_cast<void>(field_->Perform({EditAction::Type, typed}));
    }

    void EmptyPosition(int position)
    {
        static_cast<void>(field_->Perform(SelectCommand(position, position + 1)));
        static_cast<void>(field_->Perform({EditAction::Delete, ""}));
    }

    [[nodiscard]] std::string FieldText() const { return field_->Text(); }

    void PressEscape()
    {
        KeyStroke escape;
        escape.key = Key::Escape;
        static_cast<void>(field_->KeyPressed(escape));
    }

    // The failure box stays open, as the page's does, until the user closes it.
    void KeepFailureBoxOpen()
    {
        dispatch_.SetFailureBoxStaysOpen(true);
        dispatch_.OnFailureBoxClosed([this] { form_.FailureBoxClosed(); });
    }
    void CloseFailureBox() { dispatch_.FailureBoxClosed(); }
    // What the window does as the failure box closes, whichever box it was.
    void FailureBoxClosed() { form_.FailureBoxClosed(); }
    [[nodiscard]] int FieldCursor() const { return field_->State().Cursor(); }

    FakeFace face;
    std::vector<std::string> failures;

private:
    [[nodiscard]] int IndexOf(const std::string& page) const
    {
        int index = 0;
        while (pages_.Page(index) != Named(page)) {
            ++index;
        }
        return index;
    }

    EventDispatch dispatch_{"Rsa", [this](const std::string&, const std::string& text) { failures.push_back(text); }};
    TForm form_;
    TPageControl pages_{&form_};
    TTabSheet* key_ = new TTabSheet(&pages_);
    TTabSheet* receive_ = new TTabSheet(&pages_);
    TTabSheet* empty_ = new TTabSheet(&pages_);
    TLabel* label_ = new TLabel(key_);
    TGroupBox* group_ = new TGroupBox(key_);
    TButton* draw_ = new TButton(group_);
    TButton* contact_ = new TButton(group_);
    TPanel* panel_ = new TPanel(key_);
    TMemo* memo_ = new TMemo(panel_);
    TMaskEdit* field_ = new TMaskEdit(receive_);
    TStaticText* cipher_ = new TStaticText(receive_);
    TButton* decrypt_ = new TButton(receive_);
    TButton* idle_ = new TButton(empty_);
    TButton* new_ = new TButton(&form_);
    std::map<std::string, TControl*> controls_;
};

using Setup = std::function<void(FocusWindow&)>;

// Which control can take the focus: its kind, enabled and visible with every
// container around it, its page in front.
struct TakerCase {
    const char* name;
    const char* control;
    Setup before;
    bool canTake;
};

void PrintTo(const TakerCase& row, std::ostream* out)
{
    *out << row.name;
}

class CanTakeFocusTest : public testing::TestWithParam<TakerCase> {};

TEST_P(CanTakeFocusTest, ByKindStateAndPage)
{
    FocusWindow window;
    if (GetParam().before) {
        GetParam().before(window);
    }
    EXPECT_EQ(CanTakeFocus(*window.Named(GetParam().control)), GetParam().canTake);
}

Setup Disable(const char* name)
{
    return [name](const FocusWindow& window) { window.Named(name)->SetEnabled(false); };
}

Setup Hide(const char* name)
{
    return [name](const FocusWindow& window) { window.Named(name)->SetVisible(false); };
}

INSTANTIATE_TEST_SUITE_P(
    Controls, CanTakeFocusTest,
    testing::Values(TakerCase{"ButtonOnThePageInFront", "draw", {}, true},
                    TakerCase{"MemoInAPanel", "memo", {}, true},
                    TakerCase{"TheTabs", "pages", {}, true},
                    TakerCase{"ButtonOverTheTabs", "new", {}, true},
                    TakerCase{"LabelNever", "label", {}, false},
                    TakerCase{"StaticTextNever", "cipher", {}, false},
                    TakerCase{"GroupBoxNever", "group", {}, false},
                    TakerCase{"PanelNever", "panel", {}, false},
                    TakerCase{"PageNever", "key", {}, false},
                    TakerCase{"WindowNever", "window", {}, false},
                    TakerCase{"FieldOnAPageBehind", "field", {}, false},
                    TakerCase{"FieldOnItsPageInFront", "field", [](FocusWindow& w) { w.Show("receive"); }, true},
                    TakerCase{"DisabledButton", "draw", Disable("draw"), false},
                    TakerCase{"ButtonInADisabledGroup", "contact", Disable("group"), false},
                    TakerCase{"MemoInAHiddenPanel", "memo", Hide("panel"), false},
                    TakerCase{"ButtonOnADisabledPageInFront", "draw", Disable("key"), false},
                    TakerCase{"TabsOfAHiddenPageControl", "pages", Hide("pages"), false}),
    [](const testing::TestParamInfo<TakerCase>& row) { return std::string(row.param.name); });

// Tab and Shift+Tab: the controls in the order they were built, a container
// before what it holds, skipping what cannot take the focus, round the window.
struct TabCase {
    const char* name;
    const char* page;
    Setup before;
    bool forward;
    std::vector<std::string> visited;
};

void PrintTo(const TabCase& row, std::ostream* out)
{
    *out << row.name;
}

class TabOrderTest : public testing::TestWithParam<TabCase> {};

TEST_P(TabOrderTest, GoesRoundTheWindow)
{
    const TabCase& row = GetParam();
    FocusWindow window;
    window.Show(row.page);
    if (row.before) {
        row.before(window);
    }
    std::vector<std::string> visited;
    for (std::size_t press = 0; press < row.visited.size(); ++press) {
        window.Tab(row.forward);
        visited.push_back(window.Focused());
    }
    EXPECT_EQ(visited, row.visited);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, TabOrderTest,
    testing::Values(
        TabCase{"FromTheWindowForward", "key", {}, true, {"pages", "draw", "contact", "memo", "new", "pages"}},
        TabCase{"FromTheWindowBackward", "key", {}, false, {"new", "memo", "contact", "draw", "pages", "new"}},
        TabCase{"OnlyThePageInFront", "receive", {}, true, {"pages", "field", "decrypt", "new", "pages"}},
        TabCase{"PastDisabledControls", "key", Disable("contact"), true, {"pages", "draw", "memo"}},
        TabCase{"PageWithoutATaker", "empty", {}, true, {"pages", "new", "pages"}},
        TabCase{"OnFromTheFocusedControl", "key", [](const FocusWindow& w) { w.Named("memo")->SetFocus(); }, true,
                {"new", "pages", "draw"}}),
    [](const testing::TestParamInfo<TabCase>& row) { return std::string(row.param.name); });

TEST(TabOrder, RefusedChangeKeepsTheFocusInTheField)
{
    FocusWindow window;
    window.TypeRefusedChange();
    window.Tab(true);
    EXPECT_EQ(window.Focused(), "field");
    EXPECT_EQ(window.failures.size(), 1U);
}

// A press: only a control that takes the focus from a press asks the one
// holding it; a press anywhere else leaves the focus alone, with no box.
struct PressCase {
    const char* name;
    const char* pressed;
    bool refusedChange;
    PressOutcome outcome;
    const char* focused;
};

void PrintTo(const PressCase& row, std::ostream* out)
{
    *out << row.name;
}

class PressTest : public testing::TestWithParam<PressCase> {};

TEST_P(PressTest, MovesTheFocusOrLeavesIt)
{
    const PressCase& row = GetParam();
    FocusWindow window;
    if (row.refusedChange) {
        window.TypeRefusedChange();
    } else {
        window.Show("receive");
        static_cast<void>(window.Press(window.Named("field")));
    }
    const std::string textBefore = window.FieldText();
    EXPECT_EQ(window.Press(row.pressed != nullptr ? window.Named(row.pressed) : nullptr), row.outcome);
    EXPECT_EQ(window.Focused(), row.focused);
    EXPECT_EQ(window.failures.size(), row.outcome == PressOutcome::Refused ? 1U : 0U);
    EXPECT_EQ(window.FieldText(), textBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, PressTest,
    testing::Values(
        PressCase{"StaticTextKeepsARefusedChange", "cipher", true, PressOutcome::FocusStays, "field"},
        PressCase{"PageKeepsARefusedChange", "receive", true, PressOutcome::FocusStays, "field"},
        PressCase{"TabRowAsksAndIsRefused", "pages", true, PressOutcome::Refused, "field"},
        PressCase{"TabRowTakesTheFocusFromAPassingField", "pages", false, PressOutcome::FocusMoves, "pages"},
        PressCase{"BesideTheWindowKeepsARefusedChange", nullptr, true, PressOutcome::FocusStays, "field"},
        PressCase{"WindowKeepsARefusedChange", "window", true, PressOutcome::FocusStays, "field"},
        PressCase{"ButtonOnAPageBehindTakesNothing", "draw", true, PressOutcome::FocusStays, "field"},
        PressCase{"ButtonAsksAndIsRefused", "decrypt", true, PressOutcome::Refused, "field"},
        PressCase{"FieldItselfGoesOn", "field", true, PressOutcome::FocusMoves, "field"},
        PressCase{"ButtonTakesTheFocusFromAPassingField", "decrypt", false, PressOutcome::FocusMoves, "decrypt"},
        PressCase{"ButtonOverTheTabsAsksToo", "new", true, PressOutcome::Refused, "field"},
        PressCase{"StaticTextKeepsAnyFocus", "cipher", false, PressOutcome::FocusStays, "field"}),
    [](const testing::TestParamInfo<PressCase>& row) { return std::string(row.param.name); });

// Bringing a page to the front: the focus moves only when it was on the page
// in front, and then to the new page's first control that can take it.
struct PageCase {
    const char* name;
    Setup before;
    bool byUser;
    const char* page;
    const char* inFront;
    const char* focused;
    std::size_t boxes;
};

void PrintTo(const PageCase& row, std::ostream* out)
{
    *out << row.name;
}

class PageChangeTest : public testing::TestWithParam<PageCase> {};

TEST_P(PageChangeTest, MovesTheFocusOnlyOffTheOldPage)
{
    const PageCase& row = GetParam();
    FocusWindow window;
    row.before(window);
    if (row.byUser) {
        window.RequestPage(row.page);
    } else {
        window.Show(row.page);
    }
    EXPECT_EQ(window.InFront(), row.inFront);
    EXPECT_EQ(window.Focused(), row.focused);
    EXPECT_EQ(window.failures.size(), row.boxes);
}

Setup FocusOn(const char* page, const char* control)
{
    return [page, control](FocusWindow& window) {
        window.Show(page);
        window.Named(control)->SetFocus();
    };
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PageChangeTest,
    testing::Values(
        PageCase{"FocusOnTheOldPageGoesToTheFirstTaker", FocusOn("key", "memo"), true, "receive", "receive", "field", 0},
        PageCase{"FirstTakerInsideAGroup", FocusOn("receive", "decrypt"), true, "key", "key", "draw", 0},
        PageCase{"NoTakerLeavesItOnTheTabs", FocusOn("key", "draw"), true, "empty", "empty", "pages", 0},
        PageCase{"FocusOffThePageStays", FocusOn("key", "new"), true, "receive", "receive", "new", 0},
        PageCase{"FocusOnTheTabsStays", FocusOn("key", "pages"), true, "receive", "receive", "pages", 0},
        PageCase{"RefusalKeepsThePageForTheUser", [](FocusWindow& w) { w.TypeRefusedChange(); }, true, "key", "receive",
                 "field", 1},
        PageCase{"StepMakesTheFieldDropItsChange", [](FocusWindow& w) { w.TypeRefusedChange(); }, false, "key", "key",
                 "draw", 0},
        PageCase{"ThePageInFrontStaysWithoutAsking", [](FocusWindow& w) { w.TypeRefusedChange(); }, true, "receive",
                 "receive", "field", 0},
        // The send step: its button disables itself, which hands the focus to
        // the window, and the page it then brings takes none.
        PageCase{"AfterTheFocusedButtonDisabledItself",
                 [](FocusWindow& w) {
                     FocusOn("key", "draw")(w);
                     w.Named("draw")->SetEnabled(false);
                 },
                 false, "receive", "receive", "window", 0}),
    [](const testing::TestParamInfo<PageCase>& row) { return std::string(row.param.name); });

// An arrival of the focus at the field moves into it, and then Esc restores
// what the field held at that moment, unless the field was the last control
// of the window to hold the focus: then the focus comes back (from another
// window, the failure box, a menu), and Esc restores what it held before.
struct ArrivalCase {
    const char* name;
    Setup between;
    const char* restored;
};

void PrintTo(const ArrivalCase& row, std::ostream* out)
{
    *out << row.name;
}

class ArrivalTest : public testing::TestWithParam<ArrivalCase> {};

TEST_P(ArrivalTest, EscRestoresWhatTheFieldHeldWhenTheUserMovedIn)
{
    FocusWindow window;
    window.Show("receive");
    window.Named("field")->SetFocus();
    window.TypeIntoField(0, "34");
    ASSERT_EQ(window.FieldText(), "34");
    GetParam().between(window);
    window.TypeIntoField(2, "5");
    window.PressEscape();
    EXPECT_EQ(window.FieldText(), GetParam().restored);
}

// The toolkit's focus leaves the window's controls and comes back to the field.
// cppcheck-suppress constParameterCallback ; every action of the table takes the window as it may change it
void ComeBackToTheField(FocusWindow& window)
{
    window.Named("field")->FocusArrived(FocusCause::WindowActivated);
}

INSTANTIATE_TEST_SUITE_P(
    Arrivals, ArrivalTest,
    testing::Values(ArrivalCase{"BackFromAnotherWindow", ComeBackToTheField, ""},
                    ArrivalCase{"BackFromTheFailureBox",
                                [](FocusWindow& w) {
                                    w.EmptyPosition(0);
                                    ASSERT_EQ(w.Press(w.Named("decrypt")), PressOutcome::Refused);
                                    ComeBackToTheField(w);
                                },
                                ""},
                    ArrivalCase{"InAgainByTab",
                                [](FocusWindow& w) {
                                    w.Tab(true);
                                    w.Tab(false);
                                },
                                "34"},
                    ArrivalCase{"InAgainByAPress",
                                [](FocusWindow& w) {
                                    static_cast<void>(w.Press(w.Named("decrypt")));
                                    static_cast<void>(w.Press(w.Named("field")));
                                },
                                "34"},
                    // Disabling the field handed the focus to the window.
                    ArrivalCase{"InAgainAfterTheWindowHeldTheFocus",
                                [](FocusWindow& w) {
                                    w.Named("field")->SetEnabled(false);
                                    w.Named("field")->SetEnabled(true);
                                    ComeBackToTheField(w);
                                },
                                "34"}),
    [](const testing::TestParamInfo<ArrivalCase>& row) { return std::string(row.param.name); });

// While the failure box is open the window takes no key and no press; when
// it closes, the field that refused gets the focus back, its cursor on the
// first empty required position.
TEST(FailureBox, IsModalAndGivesTheFocusBack)
{
    FocusWindow window;
    window.KeepFailureBoxOpen();
    window.TypeRefusedChange();
    ASSERT_EQ(window.Press(window.Named("decrypt")), PressOutcome::Refused);
    ASSERT_EQ(window.failures.size(), 1U);

    window.Tab(true);
    EXPECT_EQ(window.Press(window.Named("decrypt")), PressOutcome::Refused);
    EXPECT_EQ(window.failures.size(), 1U) << "no second box while the first is open";
    // The box's OK button holds the toolkit's focus until the box closes.
    window.face.focused = nullptr;
    window.CloseFailureBox();
    EXPECT_EQ(window.Focused(), "field");
    EXPECT_EQ(window.FieldCursor(), 0);
}

// As the failure box closes, the focus goes back to the control of the
// window that held it last, which shows its state, whatever the box did with
// the toolkit's focus.
struct ReturnCase {
    const char* name;
    Setup before;
    const char* focused;
    const char* lastShown;
};

void PrintTo(const ReturnCase& row, std::ostream* out)
{
    *out << row.name;
}

class FailureBoxClosedTest : public testing::TestWithParam<ReturnCase> {};

TEST_P(FailureBoxClosedTest, GoesToTheControlThatHeldItLast)
{
    FocusWindow window;
    GetParam().before(window);
    // The box took the focus from the window.
    window.face.focused = nullptr;
    window.face.shown.clear();
    window.FailureBoxClosed();
    EXPECT_EQ(window.Focused(), GetParam().focused);
    EXPECT_EQ(window.face.shown.empty() ? "nothing" : window.face.shown.back(), GetParam().lastShown);
}

INSTANTIATE_TEST_SUITE_P(
    Returns, FailureBoxClosedTest,
    testing::Values(ReturnCase{"TheFieldWithTheCursorOfItsRefusal",
                               [](FocusWindow& w) {
                                   w.TypeRefusedChange();
                                   ASSERT_EQ(w.Press(w.Named("decrypt")), PressOutcome::Refused);
                               },
                               "field", ": content [  7 ] cursor 0"},
                    ReturnCase{"AButton",
                               [](FocusWindow& w) {
                                   w.Show("key");
                                   static_cast<void>(w.Press(w.Named("contact")));
                               },
                               "contact", "nothing"},
                    ReturnCase{"TheWindowWhereAStepHandedIt",
                               [](FocusWindow& w) {
                                   w.Show("key");
                                   static_cast<void>(w.Press(w.Named("draw")));
                                   w.Named("draw")->SetEnabled(false);
                               },
                               "window", "nothing"}),
    [](const testing::TestParamInfo<ReturnCase>& row) { return std::string(row.param.name); });

} // namespace


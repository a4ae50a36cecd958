// SPDX-License-Identifier: GPL-3.0-or-later
// The keys and edits as the controls decide them, whatever face reported them.

#include "faces/fake/fake_face.h"

#include "controls/edit_keys.h"
#include "controls/event_dispatch.h"
#include "controls/tbutton.h"
#include "controls/tform.h"
#include "controls/tmaskedit.h"
#include "controls/tpagecontrol.h"
#include "controls/ttabsheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

KeyStroke Stroke(Key key, bool shift = false, bool control = false, bool alt = false)
{
    return {key, '\0', shift, control, alt};
}

KeyStroke Typed(char character, bool shift = false, bool control = false, bool alt = false)
{
    return {Key::Character, character, shift, control, alt};
}

template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

struct BindingCase {
    const char* name;
    KeyStroke key;
    std::optional<EditAction> action;
    bool extend;
};

class EditKeysTest : public testing::TestWithParam<BindingCase> {};

TEST_P(EditKeysTest, BindEditingKeysOnly)
{
    const std::optional<EditCommand> command = EditCommandForKey(GetParam().key);
    ASSERT_EQ(command.has_value(), GetParam().action.has_value());
    if (command) {
        EXPECT_EQ(command->action, *GetParam().action);
        EXPECT_EQ(command->extend, GetParam().extend);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EditKeysTest,
    testing::Values(BindingCase{"Backspace", Stroke(Key::Backspace), EditAction::Backspace, false},
                    BindingCase{"CtrlBackspace", Stroke(Key::Backspace, false, true), EditAction::DeleteWordBackward, false},
                    BindingCase{"Delete", Stroke(Key::Delete), EditAction::Delete, false},
                    BindingCase{"CtrlDelete", Stroke(Key::Delete, false, true), EditAction::DeleteWordForward, false},
                    BindingCase{"ShiftDeleteIsTheClipboardsCut", Stroke(Key::Delete, true), std::nullopt, false},
                    BindingCase{"Left", Stroke(Key::Left), EditAction::MoveLeft, false},
                    BindingCase{"ShiftRight", Stroke(Key::Right, true), EditAction::MoveRight, true},
                    BindingCase{"CtrlLeftIsAWord", Stroke(Key::Left, false, true), EditAction::MoveHome, false},
                    BindingCase{"CtrlShiftRight", Stroke(Key::Right, true, true), EditAction::MoveEnd, true},
                    BindingCase{"ShiftHome", Stroke(Key::Home, true), EditAction::MoveHome, true},
                    BindingCase{"End", Stroke(Key::End), EditAction::MoveEnd, false},
                    BindingCase{"AltBackspace", Stroke(Key::Backspace, false, false, true), std::nullopt, false},
                    BindingCase{"KeyWithoutAName", Stroke(Key::Other), std::nullopt, false},
                    BindingCase{"Tab", Stroke(Key::Tab), std::nullopt, false},
                    BindingCase{"Escape", Stroke(Key::Escape), std::nullopt, false},
                    BindingCase{"CtrlV", Typed('v', false, true), std::nullopt, false},
                    BindingCase{"Digit", Typed('5'), std::nullopt, false}),
    CaseName<BindingCase>);

// A window of three pages: "Er&ste" with the buttons "&Neu" and "&Aus&blick",
// "&Feld" with the masked edit, "&Extra" with the button "&Hilfe". The
// clicks, the failures shown and what the field's view was told are recorded.
class KeysFixture : public testing::Test {
protected:
    KeysFixture()
    {
        first_->SetCaption("Er&ste");
        second_->SetCaption("&Feld");
        third_->SetCaption("&Extra");
        Button(renew_, "Neu", "&Neu");
        Button(outlook_, "Ausblick", "&Aus&blick");
        Button(help_, "Hilfe", "&Hilfe");
        field_->SetName("field");
        field_->OnChange = [this](TObject*) { ++changes_; };
    }

    void Button(TButton* button, const char* name, const char* caption)
    {
        button->SetName(name);
        button->SetCaption(caption);
        button->OnClick = [this, name](TObject*) { clicked_.emplace_back(name); };
    }

    // The user moves into the field holding start and places the selection.
    void MoveIntoField(const char* start, int anchor, int cursor)
    {
        pages_.SetActivePage(second_);
        field_->SetText(start);
        // From the tabs, so that the focus moves into the field.
        pages_.SetFocus();
        field_->SetFocus();
        field_->Select(anchor, cursor);
        changes_ = 0;
        face_.shown.clear();
    }

    [[nodiscard]] int Beeps() const
    {
        return static_cast<int>(std::count(face_.shown.begin(), face_.shown.end(), "field: beep"));
    }

    [[nodiscard]] int ActiveIndex() const
    {
        for (int index = 0; index < pages_.PageCount(); ++index) {
            if (pages_.Page(index) == pages_.ActivePage()) {
                return index;
            }
        }
        return -1;
    }

    FakeFace face_;
    std::vector<std::string> failures_;
    EventDispatch dispatch_{"Rsa", [this](const std::string&, const std::string& text) { failures_.push_back(text); }};
    TForm form_;
    TPageControl pages_{&form_};
    TTabSheet* first_ = new TTabSheet(&pages_);
    TTabSheet* second_ = new TTabSheet(&pages_);
    TTabSheet* third_ = new TTabSheet(&pages_);
    TButton* renew_ = new TButton(first_);
    TButton* outlook_ = new TButton(first_);
    TMaskEdit* field_ = new TMaskEdit(second_);
    TButton* help_ = new TButton(third_);
    std::vector<std::string> clicked_;
    int changes_ = 0;
};

// A key in the field: on start with the selection from anchor to cursor.
struct FieldKeyCase {
    const char* name;
    const char* start;
    int anchor;
    int cursor;
    KeyStroke key;
    bool used;
    const char* text;
    int anchorAfter;
    int cursorAfter;
    bool failureShown;
};

class FieldKeyTest : public KeysFixture, public testing::WithParamInterface<FieldKeyCase> {};

TEST_P(FieldKeyTest, IsDecidedByTheField)
{
    const FieldKeyCase& row = GetParam();
    MoveIntoField(row.start, row.anchor, row.cursor);
    EXPECT_EQ(field_->KeyPressed(row.key), row.used);
    EXPECT_EQ(field_->Text(), row.text);
    EXPECT_EQ(field_->State().Anchor(), row.anchorAfter);
    EXPECT_EQ(field_->State().Cursor(), row.cursorAfter);
    EXPECT_EQ(failures_.size(), row.failureShown ? 1U : 0U);
    EXPECT_EQ(changes_, field_->Text() == row.start ? 0 : 1);
    EXPECT_EQ(ActiveIndex(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FieldKeyTest,
    testing::Values(
        FieldKeyCase{"BackspaceEmptiesThePositionBefore", "1234", 2, 2, Stroke(Key::Backspace), true, "1 34", 1, 1, false},
        FieldKeyCase{"CtrlBackspaceEmptiesOnePositionAsWell", "1234", 2, 2, Stroke(Key::Backspace, false, true), true,
                     "1 34", 1, 1, false},
        FieldKeyCase{"CtrlDeleteEmptiesThePositionAtTheCursor", "1234", 2, 2, Stroke(Key::Delete, false, true), true,
                     "12 4", 2, 2, false},
        FieldKeyCase{"ShiftDeleteIsLeftToTheClipboard", "1234", 0, 2, Stroke(Key::Delete, true), false, "1234", 0, 2, false},
        FieldKeyCase{"LeftStopsAtTheStart", "1234", 0, 0, Stroke(Key::Left), true, "1234", 0, 0, false},
        FieldKeyCase{"LeftEndsASelectionAtItsStart", "1234", 1, 3, Stroke(Key::Left), true, "1234", 1, 1, false},
        FieldKeyCase{"RightEndsASelectionAtItsEnd", "1234", 3, 1, Stroke(Key::Right), true, "1234", 3, 3, false},
        FieldKeyCase{"ShiftRightExtends", "1234", 1, 2, Stroke(Key::Right, true), true, "1234", 1, 3, false},
        FieldKeyCase{"RightStopsAtTheEnd", "1234", 4, 4, Stroke(Key::Right), true, "1234", 4, 4, false},
        FieldKeyCase{"ShiftHomeSelectsToTheStart", "1234", 3, 3, Stroke(Key::Home, true), true, "1234", 3, 0, false},
        FieldKeyCase{"CtrlRightGoesToTheEnd", "12", 0, 0, Stroke(Key::Right, false, true), true, "12", 4, 4, false},
        FieldKeyCase{"EscapeWithNothingToRestoreGoesOn", "1234", 0, 0, Stroke(Key::Escape), false, "1234", 0, 0, false},
        FieldKeyCase{"EnterOnCompleteContentGoesOn", "12", 0, 0, Stroke(Key::Enter), false, "12", 0, 0, false},
        FieldKeyCase{"TabOnCompleteContentMovesTheFocus", "12", 0, 0, Stroke(Key::Tab), false, "12", 0, 0, false},
        FieldKeyCase{"CtrlTabIsThePageControls", "12", 0, 0, Stroke(Key::Tab, false, true), false, "12", 0, 0, false},
        FieldKeyCase{"KeyWithoutANameIsLeftToTheWindow", "12", 1, 1, Stroke(Key::Other), false, "12", 1, 1, false}),
    CaseName<FieldKeyCase>);

// After the user emptied position 1, the field refuses to let the focus go.
struct RefusalCase {
    const char* name;
    KeyStroke key;
    bool used;
    const char* text;
    int failures;
    int page;
};

class RefusedChangeTest : public KeysFixture, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedChangeTest, ShowsTheFailureAndKeepsFieldAndPage)
{
    const RefusalCase& row = GetParam();
    MoveIntoField("12", 0, 0);
    ASSERT_TRUE(field_->KeyPressed(Stroke(Key::Delete)));
    const bool used = field_->KeyPressed(row.key) || pages_.PageKeyPressed(row.key);
    EXPECT_EQ(used, row.used);
    EXPECT_EQ(field_->Text(), row.text);
    EXPECT_EQ(static_cast<int>(failures_.size()), row.failures);
    EXPECT_EQ(ActiveIndex(), row.page);
    EXPECT_EQ(face_.focused, field_);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RefusedChangeTest,
    testing::Values(RefusalCase{"Tab", Stroke(Key::Tab), true, " 2", 1, 1},
                    RefusalCase{"ShiftTab", Stroke(Key::Tab, true), true, " 2", 1, 1},
                    RefusalCase{"Enter", Stroke(Key::Enter), true, " 2", 1, 1},
                    // Asked once, by the page control, and refused there: no second box, no page change.
                    RefusalCase{"CtrlTab", Stroke(Key::Tab, false, true), true, " 2", 1, 1},
                    RefusalCase{"CtrlShiftTab", Stroke(Key::Tab, true, true), true, " 2", 1, 1},
                    RefusalCase{"EscapeRestores", Stroke(Key::Escape), true, "12", 0, 1}),
    CaseName<RefusalCase>);

// The edits a face reports as commands, on "1234" with positions 2 and 3 selected.
struct CommandCase {
    const char* name;
    EditCommand command;
    const char* text;
    const char* clipboard;
    int beeps;
};

class FieldCommandTest : public KeysFixture, public testing::WithParamInterface<CommandCase> {};

TEST_P(FieldCommandTest, ChangesTheStateAndReportsIt)
{
    const CommandCase& row = GetParam();
    MoveIntoField("1234", 1, 3);
    const EditResult result = field_->Perform(row.command);
    EXPECT_TRUE(result.used);
    EXPECT_EQ(result.clipboardText, row.clipboard);
    EXPECT_EQ(field_->Text(), row.text);
    EXPECT_EQ(Beeps(), row.beeps);
    EXPECT_EQ(changes_, field_->Text() == "1234" ? 0 : 1);
    EXPECT_TRUE(field_->Modified() == (field_->Text() != "1234"));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FieldCommandTest,
    testing::Values(CommandCase{"Paste", {EditAction::Paste, "56"}, "1564", "", 0},
                    CommandCase{"PasteRefusesWhatIsNoDigit", {EditAction::Paste, "5x"}, "15 4", "", 1},
                    CommandCase{"MiddleClickPasteIsRefused", {EditAction::PasteSelection, "56"}, "1234", "", 0},
                    CommandCase{"TypedCharacterWindows1252LacksIsRefused", {EditAction::Type, "5", true}, "15 4", "", 1},
                    CommandCase{"Cut", {EditAction::Cut, ""}, "1  4", "23", 0},
                    CommandCase{"Copy", {EditAction::Copy, ""}, "1234", "23", 0},
                    CommandCase{"WordDeleteEmptiesTheSelection", {EditAction::DeleteWordBackward, ""}, "1  4", "", 0},
                    CommandCase{"SelectAll", {EditAction::SelectAll, ""}, "1234", "", 0}),
    CaseName<CommandCase>);

// Keys on the tab row, from the page given.
struct TabRowCase {
    const char* name;
    int page;
    KeyStroke key;
    bool used;
    int pageAfter;
};

class TabRowTest : public KeysFixture, public testing::WithParamInterface<TabRowCase> {};

TEST_P(TabRowTest, AsksForTheNeighbourPage)
{
    const TabRowCase& row = GetParam();
    pages_.SetActivePage(pages_.Page(row.page));
    face_.focused = &pages_;
    EXPECT_EQ(pages_.KeyPressed(row.key), row.used);
    EXPECT_EQ(ActiveIndex(), row.pageAfter);
}

INSTANTIATE_TEST_SUITE_P(Keys, TabRowTest,
                         testing::Values(TabRowCase{"RightGoesOn", 0, Stroke(Key::Right), true, 1},
                                         TabRowCase{"LeftStopsAtTheFirst", 0, Stroke(Key::Left), true, 0},
                                         TabRowCase{"RightStopsAtTheLast", 2, Stroke(Key::Right), true, 2},
                                         TabRowCase{"CtrlTabPassesFromTheLastToTheFirst", 2, Stroke(Key::Tab, false, true),
                                                    true, 0},
                                         TabRowCase{"CtrlShiftTabPassesFromTheFirstToTheLast", 0,
                                                    Stroke(Key::Tab, true, true), true, 2},
                                         TabRowCase{"TabMovesTheFocusOnly", 0, Stroke(Key::Tab), false, 0},
                                         TabRowCase{"AltLeftIsNoArrowOfTheRow", 1, Stroke(Key::Left, false, false, true),
                                                    false, 1}),
                         CaseName<TabRowCase>);

TEST_F(KeysFixture, ArrowsOnAPageAreNoPageChange)
{
    EXPECT_FALSE(pages_.PageKeyPressed(Stroke(Key::Right)));
    EXPECT_EQ(ActiveIndex(), 0);
}

// An accelerator typed with the first page in front.
struct AcceleratorCase {
    const char* name;
    KeyStroke key;
    bool used;
    std::vector<std::string> clicked;
    int page;
};

class AcceleratorTest : public KeysFixture, public testing::WithParamInterface<AcceleratorCase> {};

TEST_P(AcceleratorTest, TheLastMarkCounts)
{
    const AcceleratorCase& row = GetParam();
    EXPECT_EQ(form_.PressAccelerator(row.key), row.used);
    EXPECT_EQ(clicked_, row.clicked);
    EXPECT_EQ(ActiveIndex(), row.page);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AcceleratorTest,
    testing::Values(AcceleratorCase{"AltN", Typed('n', false, false, true), true, {"Neu"}, 0},
                    AcceleratorCase{"AltShiftN", Typed('N', true, false, true), true, {"Neu"}, 0},
                    AcceleratorCase{"LastMark", Typed('b', false, false, true), true, {"Ausblick"}, 0},
                    AcceleratorCase{"FirstOfTwoMarksVanishes", Typed('a', false, false, true), false, {}, 0},
                    AcceleratorCase{"Tab", Typed('e', false, false, true), true, {}, 2},
                    AcceleratorCase{"ButtonOnAPageBehind", Typed('h', false, false, true), false, {}, 0},
                    AcceleratorCase{"WithoutAlt", Typed('n'), false, {}, 0},
                    AcceleratorCase{"CtrlAlt", Typed('n', false, true, true), false, {}, 0},
                    AcceleratorCase{"NamedKey", Stroke(Key::Escape, false, false, true), false, {}, 0}),
    CaseName<AcceleratorCase>);

TEST_F(KeysFixture, AcceleratorOfADisabledButtonIsNotAnswered)
{
    renew_->SetEnabled(false);
    EXPECT_FALSE(form_.PressAccelerator(Typed('n', false, false, true)));
    EXPECT_TRUE(clicked_.empty());
}

TEST_F(KeysFixture, AcceleratorTabAsksTheFieldFirst)
{
    MoveIntoField("12", 0, 0);
    ASSERT_TRUE(field_->KeyPressed(Stroke(Key::Delete)));
    EXPECT_TRUE(form_.PressAccelerator(Typed('e', false, false, true)));
    EXPECT_EQ(ActiveIndex(), 1);
    EXPECT_EQ(failures_.size(), 1U);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/mask_edit_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum class Key { None, Type, Backspace, Delete, Cut };

// One edit by the user: on a field set to start and moved into, the selection
// from anchor to cursor, then the key (with the characters typed or pasted).
struct Edit {
    const char* start;
    int anchor;
    int cursor;
    Key key;
    const char* typed;
};

// The field after the user moved into it holding start.
MaskEditState MovedInto(const char* start)
{
    MaskEditState state;
    state.SetText(start);
    state.FocusArrived(FocusArrival::MovedIn);
    return state;
}

// Runs the edit's key on a field prepared by it; a cut leaves its text in clipboard.
MaskEditOutcome Press(MaskEditState& state, const Edit& edit, std::string& clipboard)
{
    switch (edit.key) {
    case Key::None:
        return {};
    case Key::Type:
        return state.Type(edit.typed);
    case Key::Backspace:
        return state.Backspace();
    case Key::Delete:
        return state.Delete();
    case Key::Cut: {
        const MaskEditCut cut = state.Cut();
        clipboard = cut.clipboardText;
        return {cut.changed, false};
    }
    }
    return {};
}

MaskEditState Edited(const Edit& edit)
{
    MaskEditState state = MovedInto(edit.start);
    state.Select(edit.anchor, edit.cursor);
    std::string clipboard;
    static_cast<void>(Press(state, edit, clipboard));
    return state;
}

template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

struct EditCase {
    const char* name;
    Edit edit;
    const char* content;
    int anchor;
    int cursor;
    bool changed;
    bool refused;
    const char* clipboard;
};

class EditingRulesTest : public testing::TestWithParam<EditCase> {};

TEST_P(EditingRulesTest, KeepsFourPositionsAndMarksOnlyChanges)
{
    const EditCase& row = GetParam();
    MaskEditState state = MovedInto(row.edit.start);
    state.Select(row.edit.anchor, row.edit.cursor);
    std::string clipboard;

    const MaskEditOutcome outcome = Press(state, row.edit, clipboard);

    EXPECT_EQ(state.Content(), row.content);
    EXPECT_EQ(state.Anchor(), row.anchor);
    EXPECT_EQ(state.Cursor(), row.cursor);
    EXPECT_EQ(outcome.changed, row.changed);
    EXPECT_EQ(outcome.refused, row.refused);
    EXPECT_EQ(state.Modified(), row.changed);
    EXPECT_EQ(clipboard, row.clipboard);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, EditingRulesTest,
    testing::Values(
        // Typing overwrites at the cursor and takes digits only.
        EditCase{"DigitsFillFromTheCursor", {"", 0, 0, Key::Type, "123"}, "123 ", 3, 3, true, false, ""},
        EditCase{"DigitOverwritesAndMovesOn", {"1234", 1, 1, Key::Type, "9"}, "1934", 2, 2, true, false, ""},
        EditCase{"DigitOverwritesTheLastPosition", {"1234", 3, 3, Key::Type, "5"}, "1235", 4, 4, true, false, ""},
        EditCase{"NoPositionAfterTheFourth", {"1234", 4, 4, Key::Type, "5"}, "1234", 4, 4, false, true, ""},
        EditCase{"SameDigitIsNoChange", {"1234", 0, 0, Key::Type, "1"}, "1234", 1, 1, false, false, ""},
        EditCase{"LetterIsRefused", {"12", 2, 2, Key::Type, "a"}, "12  ", 2, 2, false, true, ""},
        EditCase{"BlankIsRefused", {"12", 2, 2, Key::Type, " "}, "12  ", 2, 2, false, true, ""},
        EditCase{"SuperscriptTwoIsRefused", {"12", 2, 2, Key::Type, "\xB2"}, "12  ", 2, 2, false, true, ""},
        // A digit over several selected positions empties them and goes into the first.
        EditCase{"DigitReplacesWholeSelection", {"1234", 0, 4, Key::Type, "7"}, "7   ", 1, 1, true, false, ""},
        EditCase{"DigitReplacesBackwardSelection", {"1234", 4, 0, Key::Type, "7"}, "7   ", 1, 1, true, false, ""},
        EditCase{"DigitReplacesInnerSelection", {"1234", 1, 3, Key::Type, "7"}, "17 4", 2, 2, true, false, ""},
        EditCase{"DigitOverwritesOneSelectedPosition", {"1234", 2, 3, Key::Type, "7"}, "1274", 3, 3, true, false, ""},
        EditCase{"LetterKeepsTheSelection", {"1234", 0, 4, Key::Type, "x"}, "1234", 0, 4, false, true, ""},
        // Backspace empties the position before the cursor, nothing moves along.
        EditCase{"BackspaceAtTheStart", {"1234", 0, 0, Key::Backspace, ""}, "1234", 0, 0, false, false, ""},
        EditCase{"BackspaceInside", {"1234", 3, 3, Key::Backspace, ""}, "12 4", 2, 2, true, false, ""},
        EditCase{"BackspaceAtTheEnd", {"1234", 4, 4, Key::Backspace, ""}, "123 ", 3, 3, true, false, ""},
        EditCase{"BackspaceOverAnEmptyPosition", {"1 34", 2, 2, Key::Backspace, ""}, "1 34", 1, 1, false, false, ""},
        EditCase{"BackspaceEmptiesSelection", {"1234", 3, 1, Key::Backspace, ""}, "1  4", 1, 1, true, false, ""},
        // Delete empties the position at the cursor.
        EditCase{"DeleteAtTheStart", {"1234", 0, 0, Key::Delete, ""}, " 234", 0, 0, true, false, ""},
        EditCase{"DeleteInside", {"1234", 1, 1, Key::Delete, ""}, "1 34", 1, 1, true, false, ""},
        EditCase{"DeleteAtTheEnd", {"1234", 4, 4, Key::Delete, ""}, "1234", 4, 4, false, false, ""},
        EditCase{"DeleteEmptiesSelection", {"1234", 1, 3, Key::Delete, ""}, "1  4", 1, 1, true, false, ""},
        // A cut takes the selected positions as shown and empties them.
        EditCase{"CutWithoutSelection", {"1234", 2, 2, Key::Cut, ""}, "1234", 2, 2, false, false, ""},
        EditCase{"CutTheEnd", {"1234", 2, 4, Key::Cut, ""}, "12  ", 2, 2, true, false, "34"},
        EditCase{"CutBackwardSelection", {"1234", 3, 0, Key::Cut, ""}, "   4", 0, 0, true, false, "123"},
        EditCase{"CutKeepsInnerBlank", {"1 34", 0, 3, Key::Cut, ""}, "   4", 0, 0, true, false, "1 3"},
        EditCase{"CutOfBlanksIsNoChange", {"12", 2, 4, Key::Cut, ""}, "12  ", 2, 2, false, false, "  "},
        // A paste goes in character by character under the typing rule.
        EditCase{"PasteDigits", {"", 0, 0, Key::Type, "4711"}, "4711", 4, 4, true, false, ""},
        EditCase{"PasteSkipsRefusedCharacters", {"", 0, 0, Key::Type, "2a3"}, "23  ", 2, 2, true, true, ""},
        EditCase{"PasteStopsAtTheFourthPosition", {"12", 2, 2, Key::Type, "345"}, "1234", 4, 4, true, true, ""},
        EditCase{"PasteOverSelection", {"1234", 1, 3, Key::Type, "56"}, "1564", 3, 3, true, false, ""},
        EditCase{"PasteOfNoDigit", {"12", 0, 0, Key::Type, "ab"}, "12  ", 0, 0, false, true, ""}),
    CaseName<EditCase>);

struct CheckCase {
    const char* name;
    Edit edit;
    bool passes;
    int cursor;
};

class CheckTest : public testing::TestWithParam<CheckCase> {};

// The cursor stands at the end when the check runs, as after a click elsewhere.
TEST_P(CheckTest, RefusesAChangeWithAnEmptyRequiredPosition)
{
    const CheckCase& row = GetParam();
    MaskEditState state = Edited(row.edit);
    state.Select(2, MaskEditState::PositionCount);
    const bool modified = state.Modified();

    EXPECT_EQ(state.Check(), row.passes);

    EXPECT_EQ(state.Cursor(), row.cursor);
    EXPECT_EQ(state.Anchor(), row.passes ? 2 : row.cursor);
    // The check keeps the mark: a refused change is refused again.
    EXPECT_EQ(state.Modified(), modified);
    EXPECT_EQ(state.Check(), row.passes);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CheckTest,
    testing::Values(CheckCase{"EmptyFieldWithoutChangePasses", {"", 0, 0, Key::None, ""}, true, 4},
                    CheckCase{"RefusedLetterSetsNoMark", {"", 0, 0, Key::Type, "a"}, true, 4},
                    CheckCase{"OneDigitIsRefusedAtPosition2", {"", 0, 0, Key::Type, "1"}, false, 1},
                    CheckCase{"EmptiedPosition1IsRefused", {"12", 0, 0, Key::Delete, ""}, false, 0},
                    CheckCase{"BothEmptiedIsRefusedAtPosition1", {"1234", 0, 4, Key::Cut, ""}, false, 0},
                    CheckCase{"TwoDigitsPass", {"", 0, 0, Key::Type, "12"}, true, 4},
                    CheckCase{"EmptiedPosition3Passes", {"1234", 2, 2, Key::Delete, ""}, true, 4},
                    CheckCase{"EmptiedPosition4Passes", {"1234", 4, 4, Key::Backspace, ""}, true, 4}),
    CaseName<CheckCase>);

enum class Away { None, Returned, MovedInAgain };

struct RestoreCase {
    const char* name;
    Edit edit;
    Away away;
    bool restores;
    bool changed;
    const char* content;
};

class EscapeTest : public testing::TestWithParam<RestoreCase> {};

TEST_P(EscapeTest, RestoresTheContentOfTheLastMoveIn)
{
    const RestoreCase& row = GetParam();
    MaskEditState state = Edited(row.edit);
    if (row.away != Away::None) {
        state.FocusArrived(row.away == Away::Returned ? FocusArrival::Returned : FocusArrival::MovedIn);
    }
    const int cursor = state.Cursor();

    const MaskEditEscape escape = state.Escape();

    EXPECT_EQ(escape.used, row.restores);
    EXPECT_EQ(escape.changed, row.changed);
    EXPECT_EQ(state.Content(), row.content);
    EXPECT_EQ(state.Cursor(), row.restores ? 0 : cursor);
    EXPECT_FALSE(state.Modified());
    EXPECT_FALSE(state.Escape().used);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, EscapeTest,
    testing::Values(
        RestoreCase{"UnusedWithoutChange", {"4711", 2, 2, Key::None, ""}, Away::None, false, false, "4711"},
        RestoreCase{"UnusedAfterRefusedLetter", {"4711", 2, 2, Key::Type, "a"}, Away::None, false, false, "4711"},
        RestoreCase{"RestoresTheMoveIn", {"4711", 0, 0, Key::Delete, ""}, Away::None, true, true, "4711"},
        RestoreCase{"RestoresAPassingChangeToo", {"4711", 0, 4, Key::Type, "12"}, Away::None, true, true, "4711"},
        RestoreCase{"ReturnOfTheFocusKeepsTheMoveIn", {"4711", 0, 0, Key::Delete, ""}, Away::Returned, true, true,
                    "4711"},
        RestoreCase{"NewMoveInTakesTheChangedContent", {"4711", 0, 0, Key::Delete, ""}, Away::MovedInAgain, true,
                    false, " 711"}),
    CaseName<RestoreCase>);

class DropRefusedChangeTest : public testing::TestWithParam<RestoreCase> {};

// As Esc, but only for a change the check would refuse.
TEST_P(DropRefusedChangeTest, RestoresOnlyWhatTheCheckWouldRefuse)
{
    const RestoreCase& row = GetParam();
    MaskEditState state = Edited(row.edit);
    const bool modified = state.Modified();

    EXPECT_EQ(state.DropRefusedChange(), row.changed);

    EXPECT_EQ(state.Content(), row.content);
    EXPECT_EQ(state.Modified(), modified && !row.restores);
    EXPECT_TRUE(state.Check());
}

INSTANTIATE_TEST_SUITE_P(
    Rules, DropRefusedChangeTest,
    testing::Values(
        RestoreCase{"RefusedChangeIsDropped", {"4711", 0, 0, Key::Delete, ""}, Away::None, true, true, "4711"},
        RestoreCase{"PassingChangeStays", {"4711", 2, 2, Key::Delete, ""}, Away::None, false, false, "47 1"},
        RestoreCase{"EmptyFieldWithoutChangeStays", {"", 0, 0, Key::None, ""}, Away::None, false, false, "    "}),
    CaseName<RestoreCase>);

struct SetTextCase {
    const char* name;
    Edit edit;
    const char* given;
    bool changed;
    const char* content;
    const char* text;
};

class SetTextTest : public testing::TestWithParam<SetTextCase> {};

TEST_P(SetTextTest, FillsFromTheStartAndClearsTheMark)
{
    const SetTextCase& row = GetParam();
    MaskEditState state = Edited(row.edit);
    const int cursor = state.Cursor();

    EXPECT_EQ(state.SetText(row.given), row.changed);

    EXPECT_EQ(state.Content(), row.content);
    EXPECT_EQ(state.Text(), row.text);
    EXPECT_EQ(state.Cursor(), row.changed ? 0 : cursor);
    EXPECT_FALSE(state.Modified());
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SetTextTest,
    testing::Values(
        SetTextCase{"EmptyTextEmptiesEveryPosition", {"1234", 4, 4, Key::None, ""}, "", true, "    ", ""},
        SetTextCase{"DigitsFillFromTheStart", {"", 2, 2, Key::None, ""}, "4711", true, "4711", "4711"},
        SetTextCase{"TwoDigitsGiveATextOfTwo", {"", 2, 2, Key::None, ""}, "23", true, "23  ", "23"},
        SetTextCase{"ThreeDigitsGiveATextOfThree", {"", 2, 2, Key::None, ""}, "237", true, "237 ", "237"},
        SetTextCase{"PastTheFourthIsDropped", {"", 2, 2, Key::None, ""}, "123456", true, "1234", "1234"},
        SetTextCase{"OtherCharactersLeaveEmpty", {"", 2, 2, Key::None, ""}, "1a\xB2" "4", true, "1  4", "1  4"},
        SetTextCase{"InnerBlankStaysInTheText", {"", 2, 2, Key::None, ""}, "12 4", true, "12 4", "12 4"},
        SetTextCase{"OnlyTheFourthPosition", {"", 2, 2, Key::None, ""}, "   4", true, "   4", "   4"},
        SetTextCase{"TrailingBlanksAreTheSameContent", {"12", 2, 2, Key::None, ""}, "12  ", false, "12  ", "12"},
        SetTextCase{"SameContentClearsTheUsersMark", {"", 0, 0, Key::Type, "1"}, "1", false, "1   ", "1"}),
    CaseName<SetTextCase>);

// One edit of a sequence; an anchor below 0 keeps the selection the edit before left.
struct Step {
    int anchor;
    int cursor;
    Key key;
    const char* typed;
};

// Edits one after another on a field moved into holding start, then Ctrl+Z
// twice: the first takes the last edit back, the second brings it again.
struct UndoCase {
    const char* name;
    const char* start;
    std::vector<Step> steps;
    const char* undone;
    int cursorUndone;
    const char* redone;
    int cursorRedone;
};

class UndoTest : public testing::TestWithParam<UndoCase> {};

TEST_P(UndoTest, TakesBackTheLastEditAndKeepsTheMark)
{
    const UndoCase& row = GetParam();
    MaskEditState state = MovedInto(row.start);
    std::string clipboard;
    for (const Step& step : row.steps) {
        if (step.anchor >= 0) {
            state.Select(step.anchor, step.cursor);
        }
        static_cast<void>(Press(state, {row.start, step.anchor, step.cursor, step.key, step.typed}, clipboard));
    }
    const bool modified = state.Modified();

    static_cast<void>(state.Undo());
    EXPECT_EQ(state.Content(), row.undone);
    EXPECT_EQ(state.Cursor(), row.cursorUndone);
    EXPECT_EQ(state.Modified(), modified);

    static_cast<void>(state.Undo());
    EXPECT_EQ(state.Content(), row.redone);
    EXPECT_EQ(state.Cursor(), row.cursorRedone);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, UndoTest,
    testing::Values(
        UndoCase{"DigitsTypedInARowAreOneEdit", "", {{-1, -1, Key::Type, "1"}, {-1, -1, Key::Type, "2"}}, "    ", 0, "12  ", 2},
        UndoCase{"AMoveStartsAnEditOfItsOwn", "", {{-1, -1, Key::Type, "1"}, {0, 0, Key::Type, "9"}}, "1   ", 0, "9   ", 1},
        UndoCase{"BackspacesInARowAreOneEdit", "1234", {{4, 4, Key::Backspace, ""}, {-1, -1, Key::Backspace, ""}}, "1234", 4, "12  ", 2},
        UndoCase{"ACutBringsItsSelectionBack", "1234", {{1, 3, Key::Cut, ""}}, "1234", 3, "1  4", 1},
        UndoCase{"ARefusedLetterIsNoEdit", "12", {{2, 2, Key::Type, "3"}, {-1, -1, Key::Type, "a"}}, "12  ", 2, "123 ", 3},
        UndoCase{"NothingToTakeBackAfterTheMoveIn", "12", {}, "12  ", 0, "12  ", 0}),
    CaseName<UndoCase>);

TEST(MaskEditSelectionTest, HeldWithinTheFieldAndReadAsShown)
{
    MaskEditState state = MovedInto("1 3");
    EXPECT_FALSE(state.HasSelection());

    state.SelectAll();
    EXPECT_EQ(state.Anchor(), 0);
    EXPECT_EQ(state.Cursor(), MaskEditState::PositionCount);
    EXPECT_EQ(state.SelectedText(), "1 3 ");

    state.Select(-1, 9);
    EXPECT_EQ(state.Anchor(), 0);
    EXPECT_EQ(state.Cursor(), MaskEditState::PositionCount);

    state.Select(3, 1);
    EXPECT_TRUE(state.HasSelection());
    EXPECT_EQ(state.SelectedText(), " 3");

    state.Select(2, 2);
    EXPECT_FALSE(state.HasSelection());
    EXPECT_EQ(state.SelectedText(), "");
}

} // namespace

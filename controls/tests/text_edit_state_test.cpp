// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/text_edit_state.h"
#include "controls/text_words.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

template <typename Row>
[[nodiscard]] std::string RowName(const testing::TestParamInfo<Row>& row)
{
    return row.param.name;
}

EditCommand Command(EditAction action, const char* text = "", bool extend = false)
{
    EditCommand command;
    command.action = action;
    command.text = text;
    command.extend = extend;
    return command;
}

constexpr LineBreaks Memo = LineBreaks::AsCrLf;
constexpr LineBreaks EditBox = LineBreaks::LeftOut;

// A text set by a step, the selection the user made (positions as shown, a
// line break one) and the limit, then one command.
struct EditCase {
    const char* name;
    LineBreaks lineBreaks;
    const char* start;
    int anchor;
    int cursor;
    int maxLength;
    EditCommand command;
    const char* text;
    int anchorAfter;
    int cursorAfter;
    bool changed;
    const char* clipboard;
};

class EditRulesTest : public testing::TestWithParam<EditCase> {};

TEST_P(EditRulesTest, ChangeTextSelectionAndClipboard)
{
    const EditCase& row = GetParam();
    TextEditState state(row.lineBreaks);
    state.SetText(row.start);
    state.SetMaxLength(row.maxLength);
    state.Select(row.anchor, row.cursor);

    const TextEditOutcome outcome = state.Perform(row.command);

    EXPECT_EQ(state.Text(), row.text);
    EXPECT_EQ(state.Anchor(), row.anchorAfter);
    EXPECT_EQ(state.Cursor(), row.cursorAfter);
    EXPECT_EQ(outcome.changed, row.changed);
    EXPECT_EQ(outcome.clipboardText, row.clipboard);
}

INSTANTIATE_TEST_SUITE_P(
    Typing, EditRulesTest,
    testing::Values(
        EditCase{"AtTheCursor", Memo, "ac", 1, 1, 0, Command(EditAction::Type, "b"), "abc", 2, 2, true, ""},
        EditCase{"OverABackwardSelection", Memo, "abcd", 3, 1, 0, Command(EditAction::Type, "x"), "axd", 2, 2, true, ""},
        EditCase{"SameTextOverTheSelectionMovesOn", Memo, "abc", 1, 2, 0, Command(EditAction::Type, "b"), "abc", 2, 2, false, ""},
        EditCase{"LineBreakHeldAsCrLf", Memo, "ab", 1, 1, 0, Command(EditAction::Type, "\n"), "a\r\nb", 2, 2, true, ""},
        EditCase{"CharactersWindows1252LacksLeftOut", Memo, "", 0, 0, 0, Command(EditAction::Type, "x\u0142y"), "xy", 2, 2, true, ""},
        EditCase{"NothingHeldChangesNothing", Memo, "abc", 0, 3, 0, Command(EditAction::Type, "\u4E2D"), "abc", 0, 3, false, ""},
        EditCase{"MarkComposesWithTheCharacterBefore", Memo, "u", 1, 1, 0, Command(EditAction::Type, "\u0308"), "\xFC", 1, 1, true, ""},
        EditCase{"MarkOverASelectionDoesNotCompose", Memo, "cu", 1, 2, 0, Command(EditAction::Type, "\u0308"), "cu", 1, 2, false, ""},
        EditCase{"MarkAfterALineBreakIsLeftOut", Memo, "a\r\n", 2, 2, 0, Command(EditAction::Type, "\u0308"), "a\r\n", 2, 2, false, ""},
        EditCase{"EditBoxLeavesALineBreakOut", EditBox, "ab", 1, 1, 0, Command(EditAction::Type, "\n"), "ab", 1, 1, false, ""}),
    RowName<EditCase>);

INSTANTIATE_TEST_SUITE_P(
    Limit, EditRulesTest,
    testing::Values(
        EditCase{"TypingStopsAtTheLimit", Memo, "abcdef", 6, 6, 6, Command(EditAction::Type, "g"), "abcdef", 6, 6, false, ""},
        EditCase{"PasteInsertsWhatFits", Memo, "abcd", 4, 4, 6, Command(EditAction::Paste, "wxyz"), "abcdwx", 6, 6, true, ""},
        EditCase{"PasteIntoTheEmptyTextKeepsTheFirst", Memo, "", 0, 0, 4, Command(EditAction::Paste, "wxyz12"), "wxyz", 4, 4, true, ""},
        EditCase{"ALineBreakNeedsRoomForTwo", Memo, "abcde", 5, 5, 6, Command(EditAction::Type, "\n"), "abcde", 5, 5, false, ""},
        EditCase{"ReplacedSelectionFreesRoom", Memo, "ab\r\ncd", 3, 5, 6, Command(EditAction::Type, "xyz"), "ab\r\nxy", 5, 5, true, ""},
        EditCase{"ReplacedLineBreakFreesTwo", Memo, "ab\r\ncd", 2, 3, 6, Command(EditAction::Paste, "x\ty"), "abx\tcd", 4, 4, true, ""},
        EditCase{"MarkComposesAtTheLimit", Memo, "ab\r\ncu", 5, 5, 6, Command(EditAction::Type, "\u0308"), "ab\r\nc\xFC", 5, 5, true, ""},
        EditCase{"SeparatorsPastedAsLineBreaks", Memo, "", 0, 0, 0, Command(EditAction::Paste, "a\u2028b"), "a\r\nb", 3, 3, true, ""},
        EditCase{"ControlCharactersPastedLeftOut", Memo, "", 0, 0, 0, Command(EditAction::Paste, "a\u0007b\tc"), "ab\tc", 4, 4, true, ""},
        EditCase{"EditBoxJoinsPastedLines", EditBox, "ab", 2, 2, 0, Command(EditAction::Paste, "c\r\nd"), "abcd", 4, 4, true, ""},
        EditCase{"MiddleClickPastesAsWell", EditBox, "", 0, 0, 0, Command(EditAction::PasteSelection, "xy"), "xy", 2, 2, true, ""}),
    RowName<EditCase>);

INSTANTIATE_TEST_SUITE_P(
    Deleting, EditRulesTest,
    testing::Values(
        EditCase{"BackspaceTheCharacterBefore", Memo, "abc", 2, 2, 0, Command(EditAction::Backspace), "ac", 1, 1, true, ""},
        EditCase{"BackspaceALineBreakWhole", Memo, "a\r\nb", 2, 2, 0, Command(EditAction::Backspace), "ab", 1, 1, true, ""},
        EditCase{"BackspaceAtTheStart", Memo, "ab", 0, 0, 0, Command(EditAction::Backspace), "ab", 0, 0, false, ""},
        EditCase{"BackspaceTheSelection", Memo, "abcd", 3, 1, 0, Command(EditAction::Backspace), "ad", 1, 1, true, ""},
        EditCase{"DeleteTheCharacterAt", Memo, "abc", 1, 1, 0, Command(EditAction::Delete), "ac", 1, 1, true, ""},
        EditCase{"DeleteALineBreakWhole", Memo, "a\r\nb", 1, 1, 0, Command(EditAction::Delete), "ab", 1, 1, true, ""},
        EditCase{"DeleteAtTheEnd", Memo, "ab", 2, 2, 0, Command(EditAction::Delete), "ab", 2, 2, false, ""},
        EditCase{"WordBackwardTheWordBefore", Memo, "ein Wort", 8, 8, 0, Command(EditAction::DeleteWordBackward), "ein ", 4, 4, true, ""},
        EditCase{"WordBackwardWithTheBlanksAfterIt", Memo, "ein Wort  ", 10, 10, 0, Command(EditAction::DeleteWordBackward), "ein ", 4, 4, true, ""},
        EditCase{"WordBackwardTheSelection", Memo, "ein Wort", 1, 2, 0, Command(EditAction::DeleteWordBackward), "en Wort", 1, 1, true, ""},
        EditCase{"WordForwardWithItsBlanks", Memo, "ein Wort", 0, 0, 0, Command(EditAction::DeleteWordForward), "Wort", 0, 0, true, ""},
        EditCase{"WordForwardALineBreak", Memo, "ein\r\nWort", 3, 3, 0, Command(EditAction::DeleteWordForward), "einWort", 3, 3, true, ""}),
    RowName<EditCase>);

INSTANTIATE_TEST_SUITE_P(
    Clipboard, EditRulesTest,
    testing::Values(
        EditCase{"CutTakesTheSelection", Memo, "abcd", 1, 3, 0, Command(EditAction::Cut), "ad", 1, 1, true, "bc"},
        EditCase{"CutWithoutSelection", Memo, "abcd", 2, 2, 0, Command(EditAction::Cut), "abcd", 2, 2, false, ""},
        EditCase{"CopyKeepsTextAndSelection", Memo, "a\r\nb", 0, 3, 0, Command(EditAction::Copy), "a\r\nb", 0, 3, false, "a\r\nb"},
        EditCase{"PasteReplacesTheSelection", Memo, "abcd", 1, 3, 0, Command(EditAction::Paste, "X"), "aXd", 2, 2, true, ""}),
    RowName<EditCase>);

INSTANTIATE_TEST_SUITE_P(
    Moves, EditRulesTest,
    testing::Values(
        EditCase{"LeftEndsASelectionAtItsStart", Memo, "abcd", 3, 1, 0, Command(EditAction::MoveLeft), "abcd", 1, 1, false, ""},
        EditCase{"LeftOverALineBreakWhole", Memo, "a\r\nb", 2, 2, 0, Command(EditAction::MoveLeft), "a\r\nb", 1, 1, false, ""},
        EditCase{"LeftStopsAtTheStart", Memo, "ab", 0, 0, 0, Command(EditAction::MoveLeft), "ab", 0, 0, false, ""},
        EditCase{"ShiftLeftExtends", Memo, "abcd", 2, 2, 0, Command(EditAction::MoveLeft, "", true), "abcd", 2, 1, false, ""},
        EditCase{"RightEndsASelectionAtItsEnd", Memo, "abcd", 1, 3, 0, Command(EditAction::MoveRight), "abcd", 3, 3, false, ""},
        EditCase{"RightStopsAtTheEnd", Memo, "ab", 2, 2, 0, Command(EditAction::MoveRight), "ab", 2, 2, false, ""},
        EditCase{"WordRightToTheNextWord", Memo, "ein Wort", 0, 0, 0, Command(EditAction::MoveWordRight), "ein Wort", 4, 4, false, ""},
        EditCase{"WordRightOverALineBreak", Memo, "ein\r\nWort", 3, 3, 0, Command(EditAction::MoveWordRight), "ein\r\nWort", 4, 4, false, ""},
        EditCase{"ShiftWordLeftSelectsTheWordBefore", Memo, "ein Wort", 8, 8, 0, Command(EditAction::MoveWordLeft, "", true), "ein Wort", 8, 4, false, ""},
        EditCase{"ShiftEndSelectsToTheEnd", EditBox, "abc", 1, 1, 0, Command(EditAction::MoveEnd, "", true), "abc", 1, 3, false, ""},
        EditCase{"HomeEndsTheSelection", EditBox, "abc", 1, 3, 0, Command(EditAction::MoveHome), "abc", 0, 0, false, ""},
        EditCase{"SelectAllCountsALineBreakOnce", Memo, "a\r\nb", 1, 1, 0, Command(EditAction::SelectAll), "a\r\nb", 0, 3, false, ""},
        EditCase{"SelectTakesShownPositions", Memo, "a\r\nbc", 0, 0, 0, SelectCommand(4, 2), "a\r\nbc", 4, 2, false, ""},
        EditCase{"SelectIsHeldWithinTheText", Memo, "ab", 1, 1, 0, SelectCommand(-3, 9), "ab", 0, 2, false, ""}),
    RowName<EditCase>);

TEST(TextEditStateTest, SetTextPutsTheCursorAtTheStart)
{
    TextEditState state(Memo);
    state.SetText("abc");
    state.SelectAll();
    EXPECT_FALSE(state.SetText("abc"));
    EXPECT_EQ(state.Cursor(), 3);
    EXPECT_TRUE(state.SetText("xyz"));
    EXPECT_EQ(state.Anchor(), 0);
    EXPECT_EQ(state.Cursor(), 0);
}

// Edits after a text set by a step, then Ctrl+Z twice: the first takes the
// last edit back, the second brings it again.
struct UndoCase {
    const char* name;
    const char* start;
    std::vector<EditCommand> edits;
    const char* undone;
    int anchorUndone;
    int cursorUndone;
    const char* redone;
    int cursorRedone;
};

class UndoTest : public testing::TestWithParam<UndoCase> {};

TEST_P(UndoTest, TakesBackTheLastEditThenBringsItAgain)
{
    const UndoCase& row = GetParam();
    TextEditState state(Memo);
    state.SetText(row.start);
    for (const EditCommand& edit : row.edits) {
        static_cast<void>(state.Perform(edit));
    }
    const std::string edited = state.Text();

    const TextEditOutcome undone = state.Perform(Command(EditAction::Undo));
    EXPECT_EQ(state.Text(), row.undone);
    EXPECT_EQ(state.Anchor(), row.anchorUndone);
    EXPECT_EQ(state.Cursor(), row.cursorUndone);
    EXPECT_EQ(undone.changed, edited != row.undone);

    static_cast<void>(state.Perform(Command(EditAction::Undo)));
    EXPECT_EQ(state.Text(), row.redone);
    EXPECT_EQ(state.Cursor(), row.cursorRedone);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, UndoTest,
    testing::Values(
        UndoCase{"ARunOfTypingIsOneEdit", "", {Command(EditAction::Type, "a"), Command(EditAction::Type, "b"), Command(EditAction::Type, "c")},
                 "", 0, 0, "abc", 3},
        UndoCase{"AMoveEndsTheRun", "", {Command(EditAction::Type, "a"), Command(EditAction::MoveLeft), Command(EditAction::Type, "b")},
                 "a", 0, 0, "ba", 1},
        UndoCase{"ARunOfBackspacesIsOneEdit", "abc", {SelectCommand(3, 3), Command(EditAction::Backspace), Command(EditAction::Backspace)},
                 "abc", 3, 3, "a", 1},
        UndoCase{"TypingAfterDeletingIsAnEditOfItsOwn", "abc", {SelectCommand(3, 3), Command(EditAction::Backspace), Command(EditAction::Type, "x")},
                 "ab", 2, 2, "abx", 3},
        UndoCase{"APasteIsAnEditOfItsOwn", "", {Command(EditAction::Type, "a"), Command(EditAction::Paste, "bc")}, "a", 1, 1, "abc", 3},
        UndoCase{"ACutBringsItsSelectionBack", "abcd", {SelectCommand(1, 3), Command(EditAction::Cut)}, "abcd", 1, 3, "ad", 1},
        UndoCase{"AnEditThatChangesNothingIsNone", "ab", {Command(EditAction::Backspace), Command(EditAction::Type, "x")}, "ab", 0, 0, "xab", 1},
        UndoCase{"NothingToTakeBackAfterAStepsText", "abc", {}, "abc", 0, 0, "abc", 0}),
    RowName<UndoCase>);

// Word starts in "ab, cd\r\n  ef": at (byte offsets) and where Ctrl+Right and Ctrl+Left go from there.
struct WordCase {
    const char* name;
    std::size_t at;
    std::size_t next;
    std::size_t previous;
};

class WordStartsTest : public testing::TestWithParam<WordCase> {};

TEST_P(WordStartsTest, RunBetweenBlanksAndLineBreaks)
{
    const std::string text = "ab, cd\r\n  ef";
    EXPECT_EQ(NextWordStart(text, GetParam().at), GetParam().next);
    EXPECT_EQ(PreviousWordStart(text, GetParam().at), GetParam().previous);
}

INSTANTIATE_TEST_SUITE_P(Positions, WordStartsTest,
                         testing::Values(WordCase{"TheStart", 0, 4, 0},
                                         WordCase{"InsideAWordWithItsPunctuation", 1, 4, 0},
                                         WordCase{"AtTheBlank", 3, 4, 0},
                                         WordCase{"BeforeALineBreak", 6, 8, 4},
                                         WordCase{"AfterALineBreak", 8, 10, 6},
                                         WordCase{"AtTheEnd", 12, 12, 10}),
                         RowName<WordCase>);

} // namespace

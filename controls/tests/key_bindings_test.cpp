// SPDX-License-Identifier: GPL-3.0-or-later
// The keys and edits as the controls decide them, whatever face reported them.

#include "faces/fake/fake_face.h"

#include "controls/edit_keys.h"
#include "controls/event_dispatch.h"
#include "controls/tbutton.h"
#include "controls/tedit.h"
#include "controls/tform.h"
#include "controls/tmaskedit.h"
#include "controls/tmemo.h"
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
    return {key, '\0', shift, control, alt, {}};
}

// A character key with the text it types.
KeyStroke Typed(char character, bool shift = false, bool control = false, bool alt = false)
{
    return {Key::Character, character, shift, control, alt, std::string(1, character)};
}

// A key Windows-1252 has no character for, which types its text.
KeyStroke TypedText(const char* utf8Text)
{
    KeyStroke stroke;
    stroke.text = utf8Text;
    return stroke;
}

template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

struct BindingCase {
    const char* name;
    KeyStroke key;
    FieldLines lines;
    std::optional<EditAction> action;
    bool extend;
    // What Type types.
    const char* text;
};

class EditKeysTest : public testing::TestWithParam<BindingCase> {};

TEST_P(EditKeysTest, BindEditingKeysOnly)
{
    const std::optional<EditCommand> command = EditCommandForKey(GetParam().key, GetParam().lines);
    ASSERT_EQ(command.has_value(), GetParam().action.has_value());
    if (command) {
        EXPECT_EQ(command->action, *GetParam().action);
        EXPECT_EQ(command->extend, GetParam().extend);
        EXPECT_EQ(command->text, GetParam().text);
    }
}

constexpr FieldLines One = FieldLines::One;
constexpr FieldLines Many = FieldLines::Many;

INSTANTIATE_TEST_SUITE_P(
    Keys, EditKeysTest,
    testing::Values(BindingCase{"Backspace", Stroke(Key::Backspace), One, EditAction::Backspace, false, ""},
                    BindingCase{"CtrlBackspace", Stroke(Key::Backspace, false, true), One, EditAction::DeleteWordBackward, false, ""},
                    BindingCase{"Delete", Stroke(Key::Delete), Many, EditAction::Delete, false, ""},
                    BindingCase{"CtrlDelete", Stroke(Key::Delete, false, true), One, EditAction::DeleteWordForward, false, ""},
                    BindingCase{"ShiftDeleteCuts", Stroke(Key::Delete, true), One, EditAction::Cut, true, ""},
                    BindingCase{"CtrlInsertCopies", Stroke(Key::Insert, false, true), One, EditAction::Copy, false, ""},
                    BindingCase{"ShiftInsertPastes", Stroke(Key::Insert, true), Many, EditAction::Paste, true, ""},
                    BindingCase{"InsertAloneIsNoCommand", Stroke(Key::Insert), One, std::nullopt, false, ""},
                    BindingCase{"Left", Stroke(Key::Left), One, EditAction::MoveLeft, false, ""},
                    BindingCase{"ShiftRight", Stroke(Key::Right, true), Many, EditAction::MoveRight, true, ""},
                    BindingCase{"CtrlLeftIsAWord", Stroke(Key::Left, false, true), One, EditAction::MoveWordLeft, false, ""},
                    BindingCase{"CtrlShiftRight", Stroke(Key::Right, true, true), Many, EditAction::MoveWordRight, true, ""},
                    BindingCase{"ShiftHome", Stroke(Key::Home, true), One, EditAction::MoveHome, true, ""},
                    BindingCase{"End", Stroke(Key::End), One, EditAction::MoveEnd, false, ""},
                    // In many lines Home and End follow the lines the toolkit laid out.
                    BindingCase{"HomeOnLaidOutLines", Stroke(Key::Home), Many, std::nullopt, false, ""},
                    BindingCase{"ShiftEndOnLaidOutLines", Stroke(Key::End, true), Many, std::nullopt, false, ""},
                    BindingCase{"CtrlHomeIsTheTextsStart", Stroke(Key::Home, false, true), Many, EditAction::MoveHome, false, ""},
                    BindingCase{"CtrlShiftEndIsTheTextsEnd", Stroke(Key::End, true, true), Many, EditAction::MoveEnd, true, ""},
                    BindingCase{"AltBackspace", Stroke(Key::Backspace, false, false, true), One, std::nullopt, false, ""},
                    BindingCase{"Tab", Stroke(Key::Tab), Many, std::nullopt, false, ""},
                    BindingCase{"Escape", Stroke(Key::Escape), One, std::nullopt, false, ""},
                    BindingCase{"EnterInOneLine", Stroke(Key::Enter), One, std::nullopt, false, ""},
                    BindingCase{"EnterTypesALineBreak", Stroke(Key::Enter), Many, EditAction::Type, false, "\r\n"},
                    BindingCase{"ShiftEnterTypesALineBreak", Stroke(Key::Enter, true), Many, EditAction::Type, false, "\r\n"},
                    BindingCase{"CtrlEnterIsNoLineBreak", Stroke(Key::Enter, false, true), Many, std::nullopt, false, ""},
                    BindingCase{"AltEnterIsNoLineBreak", Stroke(Key::Enter, false, false, true), Many, std::nullopt, false, ""},
                    BindingCase{"CtrlA", Typed('a', false, true), One, EditAction::SelectAll, false, ""},
                    BindingCase{"CtrlC", Typed('c', false, true), Many, EditAction::Copy, false, ""},
                    BindingCase{"CtrlUpperV", Typed('V', false, true), One, EditAction::Paste, false, ""},
                    BindingCase{"CtrlX", Typed('x', false, true), One, EditAction::Cut, false, ""},
                    BindingCase{"CtrlZ", Typed('z', false, true), Many, EditAction::Undo, false, ""},
                    BindingCase{"CtrlShiftZIsNoUndo", Typed('Z', true, true), Many, std::nullopt, false, ""},
                    BindingCase{"CtrlOtherLetter", Typed('b', false, true), One, std::nullopt, false, ""},
                    BindingCase{"Digit", Typed('5'), One, EditAction::Type, false, "5"},
                    BindingCase{"ShiftLetter", Typed('Q', true), Many, EditAction::Type, false, "Q"},
                    BindingCase{"AltLetterTypesNothing", Typed('q', false, false, true), Many, std::nullopt, false, ""},
                    BindingCase{"AltDigitTypesNothing", Typed('5', false, false, true), One, std::nullopt, false, ""},
                    BindingCase{"AltGrTypes", Typed('@', false, true, true), One, EditAction::Type, false, "@"},
                    BindingCase{"TextWithoutCharacter", TypedText("\u0308"), Many, EditAction::Type, false, "\u0308"},
                    BindingCase{"ATabAsTextIsNotTyped", TypedText("\t"), Many, std::nullopt, false, ""},
                    BindingCase{"ACarriageReturnAsTextIsNotTyped", TypedText("a\r"), Many, std::nullopt, false, ""},
                    BindingCase{"AC1ControlAsTextIsNotTyped", TypedText("\u0085"), One, std::nullopt, false, ""},
                    BindingCase{"KeyWithoutText", Stroke(Key::Other), One, std::nullopt, false, ""}),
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
        static_cast<void>(field_->Perform(SelectCommand(anchor, cursor)));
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
        FieldKeyCase{"ShiftDeleteCuts", "1234", 0, 2, Stroke(Key::Delete, true), true, "  34", 0, 0, false},
        FieldKeyCase{"DigitKeyOverwrites", "1234", 1, 1, Typed('9'), true, "1934", 2, 2, false},
        FieldKeyCase{"LetterKeyIsRefused", "1234", 1, 1, Typed('a'), true, "1234", 1, 1, false},
        FieldKeyCase{"AltDigitTypesNothing", "12", 2, 2, Typed('5', false, false, true), false, "12", 2, 2, false},
        FieldKeyCase{"CtrlASelectsAll", "12", 1, 1, Typed('a', false, true), true, "12", 0, 4, false},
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
                    CommandCase{"TypedCharacterWindows1252LacksIsRefused", {EditAction::Type, "5\u0142"}, "15 4", "", 1},
                    CommandCase{"Cut", {EditAction::Cut, ""}, "1  4", "23", 0},
                    CommandCase{"Copy", {EditAction::Copy, ""}, "1234", "23", 0},
                    CommandCase{"WordDeleteEmptiesTheSelection", {EditAction::DeleteWordBackward, ""}, "1  4", "", 0},
                    CommandCase{"SelectAll", {EditAction::SelectAll, ""}, "1234", "", 0}),
    CaseName<CommandCase>);

// A memo of at most six characters and an edit box, in a window of the fake
// face, whose clipboard holds what a row puts there.
template <class Face>
class TextBoxFixture : public testing::Test {
protected:
    TextBoxFixture()
    {
        memo_->SetMaxLength(6);
        memo_->OnChange = [this](TObject*) { ++changes_; };
        edit_->OnChange = [this](TObject*) { ++changes_; };
    }

    Face face_;
    EventDispatch dispatch_{"Rsa", [](const std::string&, const std::string&) {}};
    TForm form_;
    TMemo* memo_ = new TMemo(&form_);
    TEdit* edit_ = new TEdit(&form_);
    int changes_ = 0;
};

// Keys, one after another, in the memo or the edit box holding start with
// the selection from anchor to cursor.
struct TextBoxKeyCase {
    const char* name;
    bool inMemo;
    const char* start;
    int anchor;
    int cursor;
    std::vector<KeyStroke> keys;
    const char* clipboard;
    // What the last key was.
    bool used;
    const char* text;
    int anchorAfter;
    int cursorAfter;
    const char* clipboardAfter;
    // How often OnChange ran.
    int changes;
};

class TextBoxKeyTest : public TextBoxFixture<FakeFace>, public testing::WithParamInterface<TextBoxKeyCase> {};

TEST_P(TextBoxKeyTest, IsDecidedByTheBox)
{
    const TextBoxKeyCase& row = GetParam();
    TCustomEdit& box = row.inMemo ? static_cast<TCustomEdit&>(*memo_) : *edit_;
    box.SetText(row.start);
    static_cast<void>(box.Perform(SelectCommand(row.anchor, row.cursor)));
    face_.clipboard.text = row.clipboard;
    changes_ = 0;
    bool used = false;
    for (const KeyStroke& key : row.keys) {
        used = box.KeyPressed(key);
    }
    EXPECT_EQ(used, row.used);
    EXPECT_EQ(box.Text(), row.text);
    EXPECT_EQ(box.State().Anchor(), row.anchorAfter);
    EXPECT_EQ(box.State().Cursor(), row.cursorAfter);
    EXPECT_EQ(face_.clipboard.text, row.clipboardAfter);
    EXPECT_EQ(changes_, row.changes);
}

const KeyStroke CtrlA = Typed('a', false, true);
const KeyStroke CtrlC = Typed('c', false, true);
const KeyStroke CtrlV = Typed('v', false, true);
const KeyStroke CtrlX = Typed('x', false, true);
const KeyStroke CtrlZ = Typed('z', false, true);

INSTANTIATE_TEST_SUITE_P(
    Keys, TextBoxKeyTest,
    testing::Values(
        TextBoxKeyCase{"KeysTypeTheirText", true, "", 0, 0, {Typed('a'), Typed('B', true)}, "", true, "aB", 2, 2, "", 2},
        TextBoxKeyCase{"AMarkComposes", false, "", 0, 0, {Typed('u'), TypedText("\u0308")}, "", true, "\xFC", 1, 1, "", 2},
        TextBoxKeyCase{"EnterInTheMemoBreaksTheLine", true, "ab", 1, 1, {Stroke(Key::Enter)}, "", true, "a\r\nb", 2, 2, "", 1},
        TextBoxKeyCase{"EnterInTheEditBoxIsTheWindows", false, "ab", 1, 1, {Stroke(Key::Enter)}, "", false, "ab", 1, 1, "", 0},
        TextBoxKeyCase{"TabIsNotTyped", true, "ab", 1, 1, {KeyStroke{Key::Tab, '\0', false, false, false, "\t"}}, "", false, "ab", 1, 1, "", 0},
        TextBoxKeyCase{"AltLetterTypesNothing", true, "ab", 2, 2, {Typed('q', false, false, true)}, "", false, "ab", 2, 2, "", 0},
        TextBoxKeyCase{"AltGrTypes", false, "", 0, 0, {Typed('@', false, true, true)}, "", true, "@", 1, 1, "", 1},
        TextBoxKeyCase{"TypingStopsAtTheLimit", true, "abcde", 5, 5, {Typed('f'), Typed('g')}, "", true, "abcdef", 6, 6, "", 1},
        TextBoxKeyCase{"CtrlCCopiesTheSelection", true, "abc", 0, 2, {CtrlC}, "alt", true, "abc", 0, 2, "ab", 0},
        TextBoxKeyCase{"CtrlCWithoutSelectionKeepsTheClipboard", true, "abc", 1, 1, {CtrlC}, "alt", true, "abc", 1, 1, "alt", 0},
        TextBoxKeyCase{"CtrlInsertCopies", false, "abc", 1, 3, {Stroke(Key::Insert, false, true)}, "", true, "abc", 1, 3, "bc", 0},
        TextBoxKeyCase{"CtrlXCuts", true, "a\r\nbc", 0, 3, {CtrlX}, "", true, "c", 0, 0, "a\r\nb", 1},
        TextBoxKeyCase{"ShiftDeleteCuts", false, "abc", 3, 1, {Stroke(Key::Delete, true)}, "", true, "a", 1, 1, "bc", 1},
        TextBoxKeyCase{"CtrlVPastesWhatFits", true, "abcd", 4, 4, {CtrlV}, "xyz", true, "abcdxy", 6, 6, "xyz", 1},
        TextBoxKeyCase{"ShiftInsertPastesWithoutLineBreaks", false, "", 0, 0, {Stroke(Key::Insert, true)}, "a\nb", true, "ab", 2, 2, "a\nb", 1},
        TextBoxKeyCase{"CtrlZTakesTheTypingBack", true, "", 0, 0, {Typed('a'), Typed('b'), CtrlZ}, "", true, "", 0, 0, "", 3},
        TextBoxKeyCase{"CtrlZAgainBringsItBack", false, "", 0, 0, {Typed('a'), Typed('b'), CtrlZ, CtrlZ}, "", true, "ab", 2, 2, "", 4},
        TextBoxKeyCase{"CtrlASelectsAll", true, "a\r\nb", 1, 1, {CtrlA}, "", true, "a\r\nb", 0, 3, "", 0},
        TextBoxKeyCase{"ShiftLeftSelects", false, "abc", 3, 3, {Stroke(Key::Left, true), Stroke(Key::Left, true)}, "", true, "abc", 3, 1, "", 0},
        TextBoxKeyCase{"HomeInTheMemoIsTheToolkits", true, "ab", 1, 1, {Stroke(Key::Home)}, "", false, "ab", 1, 1, "", 0},
        TextBoxKeyCase{"HomeInTheEditBox", false, "ab", 1, 1, {Stroke(Key::Home)}, "", true, "ab", 0, 0, "", 0},
        TextBoxKeyCase{"CtrlEndInTheMemo", true, "a\r\nb", 0, 0, {Stroke(Key::End, false, true)}, "", true, "a\r\nb", 3, 3, "", 0},
        TextBoxKeyCase{"CtrlBackspaceTheWordBefore", true, "ab cd", 5, 5, {Stroke(Key::Backspace, false, true)}, "", true, "ab ", 3, 3, "", 1},
        TextBoxKeyCase{"DeleteTheCharacterAt", false, "abc", 1, 1, {Stroke(Key::Delete)}, "", true, "ac", 1, 1, "", 1}),
    CaseName<TextBoxKeyCase>);

// The page reaches its clipboard only in the browser's own events.
class FaceWithoutClipboardAtHand : public FakeFace {
public:
    [[nodiscard]] SystemClipboard* Clipboard() override { return nullptr; }
};

class ClipboardOutOfReachTest : public TextBoxFixture<FaceWithoutClipboardAtHand>,
                                public testing::WithParamInterface<KeyStroke> {};

TEST_P(ClipboardOutOfReachTest, LeavesTheClipboardsKeysToTheToolkit)
{
    memo_->SetText("abc");
    memo_->SelectAll();
    EXPECT_FALSE(memo_->KeyPressed(GetParam()));
    EXPECT_EQ(memo_->Text(), "abc");
    EXPECT_EQ(memo_->State().Cursor(), 3);
}

INSTANTIATE_TEST_SUITE_P(Keys, ClipboardOutOfReachTest,
                         testing::Values(CtrlC, CtrlV, CtrlX, Stroke(Key::Delete, true), Stroke(Key::Insert, true)));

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

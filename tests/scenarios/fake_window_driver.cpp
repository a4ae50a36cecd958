// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/scenarios/fake_window_driver.h"

#include "base/cp1252.h"
#include "base/scripted_random_source.h"
#include "controls/edit_command.h"
#include "controls/focus_order.h"
#include "controls/key_stroke.h"
#include "controls/tedit.h"
#include "controls/tmaskedit.h"
#include "controls/tpagecontrol.h"
#include "controls/ttabsheet.h"
#include "faces/fake/fake_application.h"
#include "faces/fake/fake_face.h"
#include "ui/tform1.h"

#include <cctype>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

// Plays scenario steps on the window without events: each action becomes calls on the core's
// controls. The focus held by FakeControls() ties the steps together, since Click may move it and
// Insert, Key and SwitchWindow act on whatever holds it. Controls are looked up by name on the
// form, and the helpers here find a page's index, test containment and split typed text. Failures
// collect in FakeFailures() until TakeFailures empties it.
int IndexOf(const TPageControl& pages, const TTabSheet* page)
{
    for (int index = 0; index < pages.PageCount(); ++index) {
        if (pages.Page(index) == page)
            return index;
    }
    throw std::logic_error("a page outside its page control");
}

// Each character of the UTF-8 text on its own, as keys type them.
std::vector<std::string> Characters(const std::string& utf8Text)
{
    std::vector<std::string> characters;
    for (std::size_t at = 0; at < utf8Text.size();) {
        std::size_t length = 1;
        // UTF-8 continuation bytes look like 10xxxxxx and stay with their lead byte: "aé" is 61 C3
        // A9, so it splits into "a" with length 1 and "é" with length 2.
        while (at + length < utf8Text.size() && (static_cast<unsigned char>(utf8Text[at + length]) & 0xC0) == 0x80)
            ++length;
        characters.push_back(utf8Text.substr(at, length));
        at += length;
    }
    return characters;
}

// The client area of a maximised window on the fake screen.
constexpr int MaximisedWidth = 1024;
constexpr int MaximisedHeight = 740;

// The key that types the character, with it as its text; a line feed is Enter.
KeyStroke TypingKey(const std::string& utf8Character)
{
    if (utf8Character == "\n")
        return {Key::Enter};
    KeyStroke stroke;
    stroke.text = utf8Character;
    if (const std::optional<std::string> cp1252 = Utf8ToCp1252(utf8Character)) {
        stroke.key = Key::Character;
        stroke.character = cp1252->front();
    }
    return stroke;
}

// "Ctrl+Shift+Left", "Alt+Q", "End", "Space": the modifiers and the key, a
// letter, a digit or the space bar typing itself as a keyboard reports it.
KeyStroke StrokeOf(const std::string& combination)
{
    static const std::map<std::string, Key> NamedKeys{
        {"Home", Key::Home}, {"End", Key::End}, {"Left", Key::Left}, {"Right", Key::Right},
        {"Backspace", Key::Backspace}, {"Delete", Key::Delete}, {"Insert", Key::Insert},
        {"Esc", Key::Escape}, {"Tab", Key::Tab}, {"Enter", Key::Enter}};
    if (combination == "Space")
        return TypingKey(" ");
    KeyStroke stroke;
    std::string rest = combination;
    for (std::size_t plus = rest.find('+'); plus != std::string::npos && plus > 0; plus = rest.find('+')) {
        const std::string modifier = rest.substr(0, plus);
        stroke.shift = stroke.shift || modifier == "Shift";
        stroke.control = stroke.control || modifier == "Ctrl";
        stroke.alt = stroke.alt || modifier == "Alt";
        if (modifier != "Shift" && modifier != "Ctrl" && modifier != "Alt")
            throw ActionUnavailable("the fake face knows no modifier " + modifier);
        rest.erase(0, plus + 1);
    }
    if (const auto named = NamedKeys.find(rest); named != NamedKeys.end()) {
        stroke.key = named->second;
    } else if (rest.size() == 1 && std::isalnum(static_cast<unsigned char>(rest.front()))) {
        stroke.key = Key::Character;
        const char typed = static_cast<char>(stroke.shift ? std::toupper(rest.front()) : std::tolower(rest.front()));
        stroke.character = typed;
        stroke.text = std::string(1, typed);
    } else {
        throw ActionUnavailable("the fake face knows no key " + combination);
    }
    return stroke;
}

} // namespace

FakeWindowDriver::FakeWindowDriver()
    : application_(MakeFakeApplicationFace(argc_, argv_))
    , form_(application_.CreateForm<TForm1>(application_.Random(), demo_))
{
    FakeRandom().Script(ScenarioKeyDraws);
}

ScriptedRandomSource& FakeWindowDriver::Random()
{
    return FakeRandom();
}

TControl* FakeWindowDriver::Focused() const
{
    return FakeControls().focused;
}

void FakeWindowDriver::Click(const std::string& name)
{
    TControl& control = Named(name);
    // A click on a page is one on its tab: a press on the page control, then the tab's request.
    auto* const page = dynamic_cast<TTabSheet*>(&control);
    TControl* const pressed = page != nullptr ? page->PageControl() : &control;
    if (form_.Press(pressed) == PressOutcome::Refused)
        return;
    if (page != nullptr) {
        TPageControl& pages = *page->PageControl();
        pages.RequestPage(IndexOf(pages, page));
        return;
    }
    form_.Release(pressed);
}

void FakeWindowDriver::MiddleClick(const std::string& name, const std::string& selection)
{
    // The press, then the paste of the text selected elsewhere into what it pressed.
    TControl& control = Named(name);
    if (form_.Press(&control) == PressOutcome::Refused)
        return;
    EditCommand paste;
    paste.action = EditAction::PasteSelection;
    paste.text = selection;
    static_cast<void>(control.Perform(paste));
}

void FakeWindowDriver::Type(const std::string& text)
{
    for (const std::string& character : Characters(text))
        Press(TypingKey(character));
}

void FakeWindowDriver::Paste(const std::string& text)
{
    FakeControls().clipboard.text = text;
    Press(StrokeOf("Ctrl+V"));
}

void FakeWindowDriver::Key(const std::string& combination)
{
    Press(StrokeOf(combination));
}

void FakeWindowDriver::Press(const KeyStroke& stroke)
{
    static_cast<void>(form_.KeyDown(stroke));
}

void FakeWindowDriver::SwitchWindow()
{
    // The window comes back to the front, and the focus arrives again where it was.
    if (TControl* const focused = Focused())
        focused->FocusArrived(FocusCause::WindowActivated);
}

void FakeWindowDriver::ShowWindow(TWindowState state, int width, int height)
{
    FakeControls().clientWidth = width;
    FakeControls().clientHeight = height;
    form_.ClientAreaChanged(state, width, height);
}

void FakeWindowDriver::Maximise()
{
    normalWidth_ = FakeControls().clientWidth;
    normalHeight_ = FakeControls().clientHeight;
    ShowWindow(TWindowState::wsMaximized, MaximisedWidth, MaximisedHeight);
}

void FakeWindowDriver::Minimise()
{
    shownBeforeMinimised_ = form_.WindowState();
    ShowWindow(TWindowState::wsMinimized, FakeControls().clientWidth, FakeControls().clientHeight);
}

void FakeWindowDriver::Restore()
{
    // A minimised window keeps its size; a maximised one gets back the size it had.
    if (form_.WindowState() == TWindowState::wsMinimized)
        ShowWindow(shownBeforeMinimised_, FakeControls().clientWidth, FakeControls().clientHeight);
    else
        ShowWindow(TWindowState::wsNormal, normalWidth_, normalHeight_);
}

void FakeWindowDriver::DragEdges(int width, int height)
{
    ShowWindow(TWindowState::wsNormal, width, height);
}

std::string FakeWindowDriver::FocusName()
{
    const TControl* const focused = Focused();
    return focused == nullptr || focused == &form_ ? "window" : focused->Name();
}

Box FakeWindowDriver::ClientArea()
{
    return {0, 0, FakeControls().clientWidth, FakeControls().clientHeight};
}

std::vector<std::string> FakeWindowDriver::TakeFailures()
{
    std::vector<std::string> failures = std::exchange(FakeFailures(), {});
    // Each box is closed with OK as it is read.
    if (!failures.empty())
        application_.FailureBoxClosed();
    return failures;
}

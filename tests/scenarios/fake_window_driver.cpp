// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/scenarios/fake_window_driver.h"

#include "base/cp1252.h"
#include "base/scripted_random_source.h"
#include "controls/edit_command.h"
#include "controls/focus_order.h"
#include "controls/key_stroke.h"
#include "controls/tedit.h"
#include "controls/tmaskedit.h"
#include "controls/tmemo.h"
#include "controls/text_acceptance.h"
#include "controls/tpagecontrol.h"
#include "controls/ttabsheet.h"
#include "faces/fake/fake_application.h"
#include "faces/fake/fake_face.h"
#include "tests/scenarios/control_text.h"
#include "ui/tform1.h"

#include <cctype>
#include <map>
#include <stdexcept>
#include <utility>

namespace {

int IndexOf(const TPageControl& pages, const TTabSheet* page)
{
    for (int index = 0; index < pages.PageCount(); ++index) {
        if (pages.Page(index) == page)
            return index;
    }
    throw std::logic_error("a page outside its page control");
}

// A key of the table ("Ctrl+Shift+Tab", "Alt+5", "Space") as the core's key stroke.
KeyStroke StrokeOf(const std::string& combination)
{
    static const std::map<std::string, Key> NamedKeys{
        {"Tab", Key::Tab},       {"Enter", Key::Enter}, {"Esc", Key::Escape},  {"Backspace", Key::Backspace},
        {"Delete", Key::Delete}, {"Left", Key::Left},   {"Right", Key::Right}, {"Home", Key::Home},
        {"End", Key::End}};
    KeyStroke stroke;
    std::string rest = combination;
    for (std::size_t plus = rest.find('+'); plus != std::string::npos && plus + 1 < rest.size(); plus = rest.find('+')) {
        const std::string modifier = rest.substr(0, plus);
        if (modifier == "Ctrl")
            stroke.control = true;
        else if (modifier == "Shift")
            stroke.shift = true;
        else if (modifier == "Alt")
            stroke.alt = true;
        else
            throw ActionUnavailable("the fake face knows no modifier " + modifier);
        rest = rest.substr(plus + 1);
    }
    if (const auto named = NamedKeys.find(rest); named != NamedKeys.end()) {
        stroke.key = named->second;
    } else if (rest == "Space" || rest.size() == 1) {
        // A letter key types its small letter; Shift is the stroke's own.
        stroke.key = Key::Character;
        stroke.character = rest == "Space" ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(rest[0])));
    } else {
        throw ActionUnavailable("the fake face knows no key " + combination);
    }
    return stroke;
}

// Each character of the UTF-8 text on its own, as keys type them.
std::vector<std::string> Characters(const std::string& utf8Text)
{
    std::vector<std::string> characters;
    for (std::size_t at = 0; at < utf8Text.size();) {
        std::size_t length = 1;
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

TControl& FakeWindowDriver::Named(const std::string& name)
{
    TControl* const control = form_.FindControl(name);
    if (control == nullptr)
        throw std::runtime_error("no control named " + name);
    return *control;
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

void FakeWindowDriver::MiddleClick(const std::string& /*name*/, const std::string& /*selection*/)
{
    throw ActionUnavailable("the core knows no mouse buttons and no selection to paste");
}

void FakeWindowDriver::Insert(const std::string& utf8Text, bool keyByKey)
{
    const std::vector<std::string> pieces = keyByKey ? Characters(utf8Text) : std::vector<std::string>{utf8Text};
    TControl* const focused = Focused();
    // Each piece comes in at the end of the text, as the core's rules take it.
    for (const std::string& piece : pieces) {
        if (auto* const maskEdit = dynamic_cast<TMaskEdit*>(focused))
            static_cast<void>(maskEdit->Perform(TextCommand(EditAction::Type, piece)));
        else if (auto* const memo = dynamic_cast<TMemo*>(focused))
            static_cast<void>(memo->UserEdited(Cp1252ToUtf8(memo->Text()) + piece));
        else if (auto* const edit = dynamic_cast<TEdit*>(focused))
            static_cast<void>(edit->UserEdited(Cp1252ToUtf8(edit->Text()) + piece));
    }
}

void FakeWindowDriver::Type(const std::string& text)
{
    Insert(text, true);
}

void FakeWindowDriver::Paste(const std::string& text)
{
    Insert(text, false);
}

void FakeWindowDriver::Key(const std::string& combination)
{
    static_cast<void>(form_.KeyDown(StrokeOf(combination)));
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

std::string FakeWindowDriver::PageName()
{
    return form_.PageControl1->ActivePage()->Name();
}

std::string FakeWindowDriver::Text(const std::string& name)
{
    return ControlText(Named(name));
}

Box FakeWindowDriver::Bounds(const std::string& name)
{
    return Named(name).Bounds();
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/win32/native_window.h"

#include "controls/control_views.h"
#include "controls/tcontrol.h"
#include "faces/win32/accessible_client.h"
#include "faces/win32/font_cache.h"
#include "faces/win32/look_brushes.h"
#include "faces/win32/screen_scale.h"
#include "faces/win32/wide_text.h"

#include <commctrl.h>
#include <oleacc.h>

#include <utility>

namespace {

// The window property that leads from a window to its view.
constexpr const wchar_t* ViewProperty = L"RsaView";

// What moves the focus in the program's windows now; none while the window
// system moves it on its own.
std::optional<FocusCause> directedCause;

COLORREF ColourRef(Rgb colour)
{
    return RGB(colour.red, colour.green, colour.blue);
}

} // namespace

NativeWindow::NativeWindow(TControl& control, HWND window)
    : control_(control)
    , window_(window)
{
    // Listen comes first, so that the font message below already passes through Procedure.
    Listen(window_);
    // SendFont and not ShowFont: ShowFont also calls Measured, and during construction a virtual
    // call cannot reach a derived view's override.
    static_cast<void>(SendFont());
}

NativeWindow::~NativeWindow()
{
    // The window may be gone already, destroyed together with its parent; Procedure then set
    // window_ to null, for which IsWindow is false.
    if (IsWindow(window_) != FALSE) {
        // Without this, the messages of DestroyWindow would reach Procedure while the view is
        // being destroyed.
        RemoveWindowSubclass(window_, &Procedure, 0);
        DestroyWindow(window_);
    }
}

NativeWindow* NativeWindow::Of(HWND window)
{
    // Climbs from the window to its parents until one carries the property, so the nearest view
    // wins. A null window skips the loop and gives nullptr.
    for (HWND within = window; within != nullptr; within = GetParent(within)) {
        if (auto* const view = static_cast<NativeWindow*>(GetPropW(within, ViewProperty)))
            return view;
    }
    return nullptr;
}

NativeWindow& NativeWindow::Of(const TControl& control)
{
    // A control whose view is no NativeWindow makes this cast throw std::bad_cast.
    return dynamic_cast<NativeWindow&>(control.View());
}

TControl* NativeWindow::FocusedControl() const
{
    const NativeWindow* const focused = Of(GetFocus());
    if (focused == nullptr || &focused->control_.Window() != &control_.Window())
        return nullptr;
    return &focused->control_;
}

void NativeWindow::GiveFocus(FocusCause cause) const
{
    // SetFocus sends WM_SETFOCUS before it returns, so Handle reads the cause while it is set
    // here. The former value is put back afterwards, which keeps nested calls right.
    const std::optional<FocusCause> before = std::exchange(directedCause, cause);
    SetFocus(FocusWindow());
    directedCause = before;
}

void NativeWindow::Rescale()
{
    // A window keeps its frame; the window system places it on the new screen.
    if (control_.Parent() != nullptr)
        PlaceWindow(box_);
    // ShowFont passes over inside controls with a font of their own and stops at an unchanged
    // font, so the loop below visits each child regardless.
    ShowFont();
    for (const TControl* const inside : control_.Controls())
        Of(*inside).Rescale();
}

std::optional<FocusCause> NativeWindow::DirectedFocusCause()
{
    return directedCause;
}

std::optional<LRESULT> NativeWindow::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETOBJECT:
        // A screen reader asks for the window's client object: a named window answers with its name.
        if (window == window_ && accessibleName_ && static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT))
            return NamedClientObject(window, wParam, accessibleName_);
        break;
    case WM_SETFOCUS:
        // Without a directed cause the focus came from the window system, which is told as
        // WindowActivated. The message still goes on to the class, as the result is nullopt.
        control_.FocusArrived(directedCause.value_or(FocusCause::WindowActivated));
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT: {
        // Each control's window paints in the colours its own view gives.
        auto* const child = reinterpret_cast<HWND>(lParam);
        // Of also finds a view further out, so the comparison rules out a child that is not itself
        // a view's main window; that one keeps its class's colours.
        if (const NativeWindow* const view = Of(child); view != nullptr && view->window_ == child)
            return reinterpret_cast<LRESULT>(view->PaintColours(reinterpret_cast<HDC>(wParam)));
        break;
    }
    default:
        break;
    }
    return std::nullopt;
}

HBRUSH NativeWindow::PaintColours(HDC dc) const
{
    SetTextColor(dc, ColourRef(IsWindowEnabled(window_) != FALSE ? ColourOf(colour_) : DisabledText));
    SetBkColor(dc, ColourRef(ButtonFace));
    return ButtonFaceBrush();
}

void NativeWindow::Listen(HWND window)
{
    // Both the property and the subclass hold a plain pointer to this view, so it must outlive
    // them. Procedure with id 0 identifies the subclass, and removal has to name the same pair.
    SetPropW(window, ViewProperty, this);
    SetWindowSubclass(window, &Procedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT NativeWindow::Default(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefSubclassProc(window, message, wParam, lParam);
}

void NativeWindow::RebuildWithStyle(DWORD style)
{
    wchar_t className[64] = {};
    GetClassNameW(window_, className, 64);
    const int length = GetWindowTextLengthW(window_);
    // One place more than the length holds the terminator: for "Neu" the length is 3 and the
    // buffer takes 4 characters.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(window_, text.data(), length + 1);
    const RECT place = ScreenScale::Scaled(box_);
    HWND const rebuilt = CreateWindowExW(static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)), className,
                                         text.c_str(), style, place.left, place.top, place.right - place.left,
                                         place.bottom - place.top, GetParent(window_), nullptr,
                                         GetModuleHandleW(nullptr), nullptr);
    // The new window takes the old one's place among its siblings.
    SetWindowPos(rebuilt, window_, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Detached first, so that the old window's WM_NCDESTROY does not run through Procedure and
    // Handle.
    RemoveWindowSubclass(window_, &Procedure, 0);
    DestroyWindow(window_);
    window_ = rebuilt;
    // The new window was created at this place already, so a later PlaceWindow with the same
    // pixels has nothing to move.
    placed_ = place;
    Listen(window_);
    // The new window has not been given the control's font yet; ShowFont sends it and lets the
    // view measure itself again.
    ShowFont();
}

void NativeWindow::PlaceWindow(const Box& box)
{
    // Kept even when the pixels turn out the same, since Rescale computes the next place from this
    // unscaled box.
    box_ = box;
    const RECT place = ScreenScale::Scaled(box);
    // Each move costs the window system a round trip: a window stays where it is, and one not yet
    // shown is drawn once, when it is.
    if (EqualRect(&place, &placed_) != FALSE)
        return;
    placed_ = place;
    MoveWindow(window_, place.left, place.top, place.right - place.left, place.bottom - place.top,
               IsWindowVisible(window_));
    Measured();
}

void NativeWindow::SetOwnFont(const FontSpec& font)
{
    ownFont_ = font;
    ShowFont();
}

void NativeWindow::SetTextColour(TextColour colour)
{
    colour_ = colour;
    // The colour takes effect only when PaintColours is asked during painting, so the window has
    // to be painted again.
    InvalidateRect(window_, nullptr, TRUE);
}

void NativeWindow::SetAccessibleName(const std::string& name)
{
    // An existing name is changed in place, so whoever shares the pointer sees the new text. An
    // equal name returns without raising the event.
    std::wstring wide = WideFromUtf8(name);
    if (!accessibleName_)
        accessibleName_ = std::make_shared<std::wstring>(std::move(wide));
    else if (*accessibleName_ != wide)
        *accessibleName_ = std::move(wide);
    else
        return;
    // A screen reader showing the window reads the new name.
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, OBJID_CLIENT, CHILDID_SELF);
}

const FontSpec* NativeWindow::ShownFont() const
{
    // The result points into a view's ownFont_ and is no copy. For a button without a font, in a
    // panel without one, on a form that has one, the walk outwards ends at the form's.
    if (ownFont_)
        return &*ownFont_;
    for (const TControl* control = control_.Parent(); control != nullptr; control = control->Parent()) {
        if (const NativeWindow& view = Of(*control); view.ownFont_)
            return &*view.ownFont_;
    }
    return nullptr;
}

HFONT NativeWindow::ShownFontHandle() const
{
    const FontSpec* const font = ShownFont();
    return font != nullptr ? SharedFont(*font) : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

bool NativeWindow::SendFont() const
{
    HFONT const font = ShownFontHandle();
    // Handles are compared, not font descriptions; an equal handle saves the message and the
    // repainting.
    if (reinterpret_cast<HFONT>(SendMessageW(window_, WM_GETFONT, 0, 0)) == font)
        return false;
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), IsWindowVisible(window_));
    return true;
}

void NativeWindow::ShowFont()
{
    if (!SendFont())
        return;
    // A control with its own font does not depend on this one, and neither do the controls inside
    // it that inherit from it, so that whole branch is left out.
    for (const TControl* const inside : control_.Controls()) {
        if (NativeWindow& view = Of(*inside); !view.ownFont_)
            view.ShowFont();
    }
    // Comes after the inside controls have their fonts, so a view that measures by its contents
    // finds them up to date.
    Measured();
}

LRESULT CALLBACK NativeWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                                         DWORD_PTR view)
{
    // The reference data is the view pointer that Listen passed in.
    auto& self = *reinterpret_cast<NativeWindow*>(view);
    if (message == WM_NCDESTROY) {
        // Windows destroys the windows inside with their window; the views stay until their controls go.
        RemoveWindowSubclass(window, &Procedure, 0);
        RemovePropW(window, ViewProperty);
        // A further window given to Listen can go on its own; only the main window's end clears
        // window_, which then tells the destructor that nothing is left to destroy.
        if (window == self.window_)
            self.window_ = nullptr;
        return Default(window, message, wParam, lParam);
    }
    if (const std::optional<LRESULT> handled = self.Handle(window, message, wParam, lParam))
        return *handled;
    return Default(window, message, wParam, lParam);
}

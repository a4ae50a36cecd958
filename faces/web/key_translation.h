// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/edit_command.h"
#include "controls/key_stroke.h"

#include <emscripten/val.h>

#include <optional>

// The page's key and input events in the controls' words; the controls decide what they do.

// A keydown event's key and modifiers, and the text it types. A key with the
// Meta key (Command on a Mac) is left to the browser: it edits through input
// events there. On
// Apple's systems the Option key is the layout's third level ("@" is
// Option+L on a German layout): a character typed with it comes as Ctrl+Alt,
// as Windows reports AltGr, which types and presses no accelerator.
[[nodiscard]] KeyStroke KeyStrokeOf(const emscripten::val& keyEvent);

// Whether an input method takes the key (during a composition, or the key
// that starts one, which the browser reports by the key code 229): it is
// the input method's, not the window's.
[[nodiscard]] bool TakenByInputMethod(const emscripten::val& keyEvent);

// The text input, as the page's input events name it ({inputType, data}),
// that the browser makes of a key the window leaves to it: a character key
// types its character, unless Ctrl or Alt alone makes it a shortcut; Enter
// breaks the line, Backspace and Delete delete. Null for any other key. For
// a key that the page held while the program started, of which the browser
// made none.
[[nodiscard]] emscripten::val TypedInputOf(const emscripten::val& keyEvent);

// A beforeinput event's inputType with the text it inserts (a line break as
// "\n"); fromSelection marks a paste that a middle click made. None for an
// input that edits nothing the controls know, such as the browser's redo.
[[nodiscard]] std::optional<EditCommand> EditCommandOf(const emscripten::val& inputEvent, bool fromSelection);

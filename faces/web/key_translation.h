// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/edit_command.h"
#include "controls/key_stroke.h"

#include <emscripten/val.h>

#include <optional>

// The page's key and input events in the controls' words; the controls decide what they do.

// A keydown event's key and modifiers, and the character it types. A key
// with the Meta key (Command on a Mac) is left to the browser: it edits
// through input events there.
[[nodiscard]] KeyStroke KeyStrokeOf(const emscripten::val& keyEvent);

// A beforeinput event's inputType with the text it inserts (a line break as
// "\n"); fromSelection marks a paste that a middle click made. None for an
// input that edits nothing the controls know, such as the browser's redo.
[[nodiscard]] std::optional<EditCommand> EditCommandOf(const emscripten::val& inputEvent, bool fromSelection);

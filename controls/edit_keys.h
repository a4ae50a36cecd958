// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/edit_command.h"
#include "controls/key_stroke.h"

#include <optional>

class SystemClipboard;
class TControl;

// How many lines a text field shows: one (an edit box, the masked edit) or
// many, which its toolkit lays out and wraps (a memo).
enum class FieldLines { One, Many };

// The command a key asks of a text field, the one mapping of every field:
// - the key's text is typed unless Ctrl or Alt is held alone (Ctrl with Alt
//   is AltGr, which types) or it holds a control character; Enter types a
//   line break in a field of many lines;
// - Backspace and Delete, with Ctrl the word before or after the cursor;
// - the arrows, with Ctrl by words; Home and End, and with Ctrl the start and
//   end of the text; Shift extends the selection;
// - Ctrl+A selects all, Ctrl+C and Ctrl+Insert copy, Ctrl+X and Shift+Delete
//   cut, Ctrl+V and Shift+Insert paste (without the text, which the face's
//   clipboard holds), Ctrl+Z takes the last edit back.
// None for any other key: Tab, Esc and Enter in one line are the window's;
// in a field of many lines, Home, End and the vertical moves without Ctrl
// follow the lines the toolkit laid out, and so are the toolkit's.
[[nodiscard]] std::optional<EditCommand> EditCommandForKey(const KeyStroke& key, FieldLines lines);

// Carries out the key's command (EditCommandForKey) on the field, with the
// face's clipboard for a paste, a copy and a cut. False when the key asks no
// command, or a clipboard command that the face reaches its clipboard for
// only in its toolkit's own clipboard events (the page): the toolkit then
// brings the command itself.
bool PerformKeyCommand(TControl& field, const KeyStroke& key, FieldLines lines);

// Carries out the command on the field with the clipboard: a paste of either
// kind takes the clipboard's text, and what the field cut or copied goes onto it.
EditResult PerformWithClipboard(TControl& field, EditCommand command, SystemClipboard& clipboard);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/edit_command.h"
#include "controls/key_stroke.h"

#include <optional>

// The editing keys of a one-line field: Backspace and Delete, with Ctrl the
// word before or after the cursor, and the cursor moves by arrow, Home and
// End, with Shift extending the selection and Ctrl moving a word, which in a
// field as short as the masked edit's is its whole content. None for any
// other key; clipboard keys reach a field as commands from its face, which
// holds the clipboard.
[[nodiscard]] std::optional<EditCommand> EditCommandForKey(const KeyStroke& key);

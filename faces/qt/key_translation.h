// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/edit_command.h"
#include "controls/key_stroke.h"

#include <QClipboard>

#include <optional>

class QKeyEvent;

// Qt's key presses in the controls' words; the controls decide what they do.

[[nodiscard]] KeyStroke KeyStrokeOf(const QKeyEvent& event);

// Qt's clipboard and select-all shortcuts, with the clipboard's text for a
// paste, and a key's typed text; none for any other key.
[[nodiscard]] std::optional<EditCommand> EditCommandOf(const QKeyEvent& event);

// A paste of the clipboard's text, or of the selection's, which a middle click pastes.
[[nodiscard]] EditCommand PasteCommand(QClipboard::Mode mode);

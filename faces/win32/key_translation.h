// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/key_stroke.h"

#include <windows.h>

#include <string>

// A key's press as the controls understand it: the virtual key, the
// modifiers held now and the text its character messages bring (UTF-16).
[[nodiscard]] KeyStroke KeyStrokeOf(WPARAM virtualKey, const std::wstring& text);

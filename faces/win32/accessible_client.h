// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

// The answer to a window's WM_GETOBJECT for its client object (MSAA): the
// system's standard object for the window's class, read by the name given,
// which stays current while a screen reader holds the object. nullopt where
// the system makes no standard object, and the class answers.
[[nodiscard]] std::optional<LRESULT> NamedClientObject(HWND window, WPARAM flags,
                                                       std::shared_ptr<const std::wstring> name);

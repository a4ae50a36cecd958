// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Runs call for a try block around it to guard, through one direct call that
// is never inlined. WebKit's WebAssembly interpreter (WebKitGTK 2.50, before a
// function is compiled) lets an exception that leaves an indirect call (a
// virtual function, a std::function) pass a catch right around that call; a
// failure would then escape to the page instead of reaching the failure box.
[[gnu::noinline]] void GuardedCall(const std::function<void()>& call);

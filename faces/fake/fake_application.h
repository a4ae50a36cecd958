// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/application_face.h"

#include <memory>
#include <string>
#include <vector>

class FakeFace;
class ScriptedRandomSource;

// The fake face's part of the application object: views that keep what they
// are told, a scripted random source and a failure box that records its text.
// The program file is the command line's first argument.
[[nodiscard]] std::unique_ptr<ApplicationFace> MakeFakeApplicationFace(int argc, char** argv);

// What the fake face's application holds while a TApplication made with it
// lives: its views, the draws its random source hands out, and the failure
// boxes it was told to show, which it keeps instead of showing them.

// The fake face's views and its one window-wide focus.
[[nodiscard]] FakeFace& FakeControls();
// The application's random source; a test scripts its draws.
[[nodiscard]] ScriptedRandomSource& FakeRandom();
// The text of every failure box shown so far, in order (UTF-8).
[[nodiscard]] std::vector<std::string>& FakeFailures();

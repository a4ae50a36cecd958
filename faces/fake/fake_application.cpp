// SPDX-License-Identifier: GPL-3.0-or-later
// The fake face's part of the application object: views that keep what they
// are told, a scripted random source and a failure box that records its text.
// There is no event loop: whoever drives the window calls the controls.

#include "controls/tapplication.h"

#include "base/scripted_random_source.h"
#include "controls/failure_box_content.h"
#include "controls/tform.h"
#include "faces/fake/fake_application.h"
#include "faces/fake/fake_face.h"

#include <string>
#include <vector>

// What the face installs for the application's lifetime.
// Each face defines this class, and a program links one face.
// cppcheck-suppress ctuOneDefinitionRuleViolation
class ApplicationFace {
public:
    FakeFace controls;
    std::vector<std::string> failures;
};

namespace {

ApplicationFace* installed = nullptr;

ApplicationFace& Installed()
{
    // Instance() asserts that the application exists.
    static_cast<void>(TApplication::Instance());
    return *installed;
}

} // namespace

FakeFace& FakeControls()
{
    return Installed().controls;
}

ScriptedRandomSource& FakeRandom()
{
    return static_cast<ScriptedRandomSource&>(TApplication::Instance().Random());
}

std::vector<std::string>& FakeFailures()
{
    return Installed().failures;
}

TApplication::TApplication(int& argc, char** argv)
    : face_(std::make_unique<ApplicationFace>())
    , random_(std::make_unique<ScriptedRandomSource>())
    , dispatch_(ApplicationTitle(argc > 0 ? argv[0] : ""), {})
{
    // The recorded box stays open until whoever drives the window closes it.
    dispatch_.SetFailureDisplay([face = face_.get()](const std::string& /*title*/, const std::string& text) {
        face->failures.push_back(text);
    }, true);
    installed = face_.get();
    Register();
}

TApplication::~TApplication()
{
    Unregister();
    installed = nullptr;
}

void TApplication::Initialize()
{
}

int TApplication::Run()
{
    // Nothing to show and no events to wait for: the window was built and reset.
    return 0;
}

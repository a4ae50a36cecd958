// SPDX-License-Identifier: GPL-3.0-or-later
// The fake face's part of the application object. There is no event loop:
// whoever drives the window calls the controls.

#include "faces/fake/fake_application.h"

#include "base/scripted_random_source.h"
#include "controls/tapplication.h"
#include "faces/fake/fake_face.h"

#include <cassert>
#include <utility>

namespace {

class FakeApplicationFace;

FakeApplicationFace* installed = nullptr;

class FakeApplicationFace final : public ApplicationFace {
public:
    explicit FakeApplicationFace(std::string programPath)
        : programPath_(std::move(programPath))
    {
        assert(installed == nullptr);
        installed = this;
    }

    ~FakeApplicationFace() override { installed = nullptr; }

    [[nodiscard]] std::string ProgramPath() const override { return programPath_; }

    [[nodiscard]] RandomSource& Random() override { return random; }

    void ShowFailure(const std::string& /*title*/, const std::string& text) override { failures.push_back(text); }
    // The recorded box stays open until whoever drives the window closes it.
    [[nodiscard]] bool FailureBoxStaysOpen() const override { return true; }

    // Nothing to show and no events to wait for: the window was built and reset.
    [[nodiscard]] std::optional<int> Run(TForm& /*mainWindow*/) override { return 0; }

    FakeFace controls;
    ScriptedRandomSource random;
    std::vector<std::string> failures;

private:
    std::string programPath_;
};

FakeApplicationFace& Installed()
{
    // Instance() asserts that the application exists.
    static_cast<void>(TApplication::Instance());
    return *installed;
}

} // namespace

std::unique_ptr<ApplicationFace> MakeFakeApplicationFace(int argc, char** argv)
{
    return std::make_unique<FakeApplicationFace>(argc > 0 ? argv[0] : "");
}

FakeFace& FakeControls()
{
    return Installed().controls;
}

ScriptedRandomSource& FakeRandom()
{
    return Installed().random;
}

std::vector<std::string>& FakeFailures()
{
    return Installed().failures;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "demo/demo_state.h"
#include "faces/qt/tests/failure_recorder.h"
#include "base/scripted_random_source.h"
#include "ui/tform1.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <string>

class QWidget;

// The program's window on the offscreen screen, created as at start-up, with
// the key fixed by scripted draws and the failure box replaced by a recorder.
// The actions are those of a user: mouse clicks and typed keys.
class WindowUnderTest {
public:
    WindowUnderTest();
    ~WindowUnderTest();
    WindowUnderTest(const WindowUnderTest&) = delete;
    WindowUnderTest& operator=(const WindowUnderTest&) = delete;

    [[nodiscard]] TForm1& Form() { return *form_; }
    [[nodiscard]] DemoState& Demo() { return demo_; }
    [[nodiscard]] ScriptedRandomSource& Random() { return random_; }
    [[nodiscard]] const QStringList& Failures() const { return failures_.Texts(); }

    void Click(QWidget* control);
    // Each character typed as one key.
    void Type(QWidget* control, const QString& keys);
    // Clicks "&Neu".
    void New();
    // The key step with the key the draws give (indexes of p and q in the
    // prime table, then E).
    void ChooseKey(int pIndex, int qIndex, int e);
    // Types a text into the memo reached by the contact step.
    void TypeText(const QString& text);
    // The encode, split, encryption and send steps.
    void Send();
    // A click into the D field, then the digits typed.
    void TypeD(const QString& digits);

private:
    ScriptedRandomSource random_;
    DemoState demo_;
    FailureRecorder failures_;
    std::unique_ptr<TForm1> form_;
};

// A control's text as the test compares it.
[[nodiscard]] QString Shown(const std::string& cp1252Text);

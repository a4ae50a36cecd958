// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/control_face.h"
#include "controls/system_clipboard.h"

#include <string>
#include <vector>

class TControl;

// A clipboard that keeps its text (UTF-8), as tests put it there and read it back.
class FakeClipboard final : public SystemClipboard {
public:
    FakeClipboard() = default;

    [[nodiscard]] std::string Text() const override;
    void SetText(const std::string& cp1252Text) override;

    std::string text;
};

// A face without a toolkit: its views keep what they are told in plain
// fields, and one window-wide focus, so that the control classes can be
// driven and read back as a face would.
class FakeFace : public ControlFace {
public:
    [[nodiscard]] std::unique_ptr<FormView> MakeView(TForm& form) override;
    [[nodiscard]] std::unique_ptr<CaptionView> MakeView(TButton& button) override;
    [[nodiscard]] std::unique_ptr<LabelView> MakeView(TLabel& label) override;
    [[nodiscard]] std::unique_ptr<LabelView> MakeView(TStaticText& staticText) override;
    [[nodiscard]] std::unique_ptr<MemoView> MakeView(TMemo& memo) override;
    [[nodiscard]] std::unique_ptr<MaskEditView> MakeView(TMaskEdit& maskEdit) override;
    [[nodiscard]] std::unique_ptr<EditView> MakeView(TEdit& edit) override;
    [[nodiscard]] std::unique_ptr<CaptionView> MakeView(TGroupBox& groupBox) override;
    [[nodiscard]] std::unique_ptr<ControlView> MakeView(TPanel& panel) override;
    [[nodiscard]] std::unique_ptr<PageControlView> MakeView(TPageControl& pageControl) override;
    [[nodiscard]] std::unique_ptr<CaptionView> MakeView(TTabSheet& page) override;
    [[nodiscard]] SystemClipboard* Clipboard() override;

    // The control holding the focus, or nullptr.
    TControl* focused = nullptr;
    FakeClipboard clipboard;
    // The size of the window's client area, as the window last asked for it.
    int clientWidth = 0;
    int clientHeight = 0;
    // What the views were told that a user would see or hear, in order.
    std::vector<std::string> shown;
};

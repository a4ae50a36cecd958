// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/control_face.h"
#include "faces/win32/win32_clipboard.h"

// Makes Windows' own controls the views of the controls.
class Win32ControlFace final : public ControlFace {
public:
    Win32ControlFace() = default;

    // The compiler picks the overload by the control's declared type, so a control held as a base
    // class reference does not find the one for its real kind. A new kind of control needs an
    // overload here and in the interface.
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
    // The face keeps ownership of what this returns.
    [[nodiscard]] SystemClipboard* Clipboard() override;

private:
    // Holds no text or open handle between calls; the system clipboard is opened anew for each
    // read or write.
    Win32Clipboard clipboard_;
};

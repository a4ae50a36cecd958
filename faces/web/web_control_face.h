// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/control_face.h"

// Makes page elements as the controls' views.
class WebControlFace : public ControlFace {
public:
    WebControlFace() = default;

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
    // None: the page reaches the clipboard only in the browser's copy, cut and paste events.
    [[nodiscard]] SystemClipboard* Clipboard() override;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/control_face.h"
#include "faces/qt/qt_clipboard.h"

// Makes Qt widgets as the controls' views.
class QtControlFace : public ControlFace {
public:
    QtControlFace() = default;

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

private:
    QtClipboard clipboard_;
};

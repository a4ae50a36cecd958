// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class CaptionView;
class ControlView;
class EditView;
class FormView;
class LabelView;
class MaskEditView;
class MemoView;
class PageControlView;
class SystemClipboard;
class TButton;
class TEdit;
class TForm;
class TGroupBox;
class TLabel;
class TMaskEdit;
class TMemo;
class TPageControl;
class TPanel;
class TStaticText;
class TTabSheet;

// Makes the views of one toolkit for the controls as they are built. The
// face's application object installs its own for as long as it exists; a
// view is placed inside the view of its control's parent.
class ControlFace {
public:
    ControlFace(const ControlFace&) = delete;
    ControlFace& operator=(const ControlFace&) = delete;

    // The installed face; one must be.
    [[nodiscard]] static ControlFace& Current();

    [[nodiscard]] virtual std::unique_ptr<FormView> MakeView(TForm& form) = 0;
    [[nodiscard]] virtual std::unique_ptr<CaptionView> MakeView(TButton& button) = 0;
    [[nodiscard]] virtual std::unique_ptr<LabelView> MakeView(TLabel& label) = 0;
    [[nodiscard]] virtual std::unique_ptr<LabelView> MakeView(TStaticText& staticText) = 0;
    [[nodiscard]] virtual std::unique_ptr<MemoView> MakeView(TMemo& memo) = 0;
    [[nodiscard]] virtual std::unique_ptr<MaskEditView> MakeView(TMaskEdit& maskEdit) = 0;
    [[nodiscard]] virtual std::unique_ptr<EditView> MakeView(TEdit& edit) = 0;
    [[nodiscard]] virtual std::unique_ptr<CaptionView> MakeView(TGroupBox& groupBox) = 0;
    [[nodiscard]] virtual std::unique_ptr<ControlView> MakeView(TPanel& panel) = 0;
    [[nodiscard]] virtual std::unique_ptr<PageControlView> MakeView(TPageControl& pageControl) = 0;
    // A page's view is placed by its page control's AddPage.
    [[nodiscard]] virtual std::unique_ptr<CaptionView> MakeView(TTabSheet& page) = 0;

    // The system clipboard, where the face reads and writes it at a key's
    // press; nullptr where it reaches the clipboard only in its toolkit's own
    // copy, cut and paste events (the page's), which it hands in as commands.
    [[nodiscard]] virtual SystemClipboard* Clipboard() = 0;

protected:
    // Installs this face.
    ControlFace();
    virtual ~ControlFace();
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/web/web_view.h"

class TForm;
class TGroupBox;
class TPanel;
class TTabSheet;

// The view of a TGroupBox: an etched frame with the caption set into its top edge.
class WebGroupBox : public WebView<CaptionView> {
public:
    WebGroupBox(TGroupBox& groupBox, const dom::Element& parent);

    void ShowCaption(const std::string& caption) override;

private:
    dom::Element caption_;
};

// The view of a TPanel: a sunken border with a lowered inner bevel.
class WebPanel : public WebView<ControlView> {
public:
    WebPanel(TPanel& panel, const dom::Element& parent);
};

// The view of a TTabSheet: a page, which its page control's view places.
class WebTabSheet : public WebView<CaptionView> {
public:
    explicit WebTabSheet(TTabSheet& page);

    void ShowCaption(const std::string& caption) override;
};

// The view of a TForm: the window, an element in the middle of the page;
// its caption is the page's title and, as a title bar heads a desktop window,
// the page's unseen first heading.
class WebForm : public WebView<FormView> {
public:
    explicit WebForm(TForm& form);

    void ShowCaption(const std::string& caption) override;
    void SetClientSize(int width, int height) override;
    // The window itself holds the focus as the page's body does: the element
    // holding it lets it go.
    void TakeFocus(FocusCause cause) override;

private:
    dom::Element heading_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The window: its frame, the page control and the reset on creation.

#include "ui/tform1.h"

#include "ui/accessible_names.h"
#include "ui/form_text.h"
#include "ui/window_fonts.h"
#include "ui/page_texts.h"

#include "controls/place_control.h"
#include "controls/tbutton.h"
#include "controls/tpagecontrol.h"
#include "controls/ttabsheet.h"

namespace {

constexpr int ClientAreaWidth = 701;
constexpr int ClientAreaHeight = 589;

} // namespace

TForm1::TForm1(RandomSource& random, DemoState& state)
    : random_(random)
    , demo_(state)
{
    BuildWindow();
    BuildPages();
    BuildKeyPage();
    BuildSenderPage();
    BuildReceiverPage();
    BuildExtraPage();
    BuildNewButton();
    AddPageTexts(*this);
    AddAccessibleNames(*this);
    BindEvents();
}

void TForm1::BuildWindow()
{
    SetName("Form1");
    SetCaption(FormText("RSA Chiffrierverfahren"));
    SetFont(SansSerif11);
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetClientSize(ClientAreaWidth, ClientAreaHeight);
}

void TForm1::BuildPages()
{
    // The page control fills the client area.
    PageControl1 = new TPageControl(this);
    PageControl1->SetName("PageControl1");
    PageControl1->SetAlign(TAlign::alClient);

    const auto addPage = [this](const char* name, const char* caption) {
        auto* page = new TTabSheet(PageControl1);
        page->SetName(name);
        page->SetCaption(FormText(caption));
        return page;
    };
    tab_Empfanger1 = addPage("tab_Empfanger1", "Empfänger");
    tab_Absender = addPage("tab_Absender", "Absender");
    tab_Empfanger2 = addPage("tab_Empfanger2", "Empfänger");
    tab_Extra = addPage("tab_Extra", "&Extra");
    tab_Absender->SetFont(Verdana13);
    tab_Empfanger2->SetFont(Verdana13);
    // As loaded, the Extra page is in front; the reset brings page 1 forward.
    PageControl1->SetActivePage(tab_Extra);
}

void TForm1::BuildNewButton()
{
    // Over the right end of the tab row, where no tab is.
    btnNeu = PlaceControl<TButton>(this, "btnNeu", {624, 2, 75, 17}, SansSerif11);
    btnNeu->SetCaption(FormText("&Neu"));
    btnNeu->BringToFront();
}

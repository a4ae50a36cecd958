// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo/tests/demo_window.h"

#include "base/cp1252.h"
#include "base/scripted_random_source.h"
#include "controls/tbutton.h"
#include "controls/tlabel.h"
#include "controls/tmaskedit.h"
#include "controls/tmemo.h"
#include "controls/tpagecontrol.h"
#include "controls/tstatictext.h"
#include "controls/ttabsheet.h"
#include "demo/demo_state.h"
#include "ui/tform1.h"

#include <iterator>
#include <utility>

DemoWindow::DemoWindow(std::unique_ptr<WindowDriver> driver)
    : driver_(std::move(driver))
{
}

TForm1& DemoWindow::Form()
{
    return driver_->Form();
}

DemoState& DemoWindow::Demo()
{
    return driver_->Demo();
}

ScriptedRandomSource& DemoWindow::Random()
{
    return driver_->Random();
}

void DemoWindow::Click(const std::string& name)
{
    driver_->Click(name);
}

void DemoWindow::Type(const std::string& text)
{
    driver_->Type(text);
}

void DemoWindow::Key(const std::string& combination)
{
    driver_->Key(combination);
}

std::string DemoWindow::FocusName()
{
    return driver_->FocusName();
}

void DemoWindow::ChooseKey(int pIndex, int qIndex, int e)
{
    Random().Script({pIndex, qIndex, e});
    Click("btn_pqEn");
}

void DemoWindow::TypeText(const std::string& text)
{
    Click("btn_Kontakt");
    Type(text);
}

void DemoWindow::Send()
{
    for (const char* step : {"btn_Dezimalblock", "btn_Teilen", "btn_Verschlusseln", "btn_Senden"})
        Click(step);
}

void DemoWindow::TypeD(const std::string& digits)
{
    Click("edtD2");
    Type(digits);
}

void DemoWindow::New()
{
    Click("btnNeu");
}

void DemoWindow::ShowPage(int index)
{
    Click(Form().PageControl1->Page(index)->Name());
}

const std::vector<std::string>& DemoWindow::Failures()
{
    std::vector<std::string> shown = driver_->TakeFailures();
    failures_.insert(failures_.end(), std::make_move_iterator(shown.begin()), std::make_move_iterator(shown.end()));
    return failures_;
}

std::vector<std::string> DemoWindow::StartStateDifferences()
{
    const TForm1& f = Form();
    std::vector<std::string> differences;
    const auto expect = [&differences](const std::string& what, const auto& actual, const auto& expected) {
        if (actual != expected)
            differences.push_back(what);
    };
    expect("page 1 in front", f.PageControl1->ActivePage(), f.tab_Empfanger1);
    const std::vector<const TControl*> enabled{f.btn_pqEn, f.btnNeu};
    for (const TControl* c : enabled)
        expect(c->Name() + " enabled", c->Enabled(), true);
    const std::vector<const TControl*> disabled{
        f.btn_Kontakt, f.memo_Klartext, f.btn_Dezimalblock, f.btn_Teilen, f.btn_Verschlusseln,
        f.btn_Senden, f.edtD2, f.btn_Entschlusseln, f.btn_Klartext};
    for (const TControl* c : disabled)
        expect(c->Name() + " disabled", c->Enabled(), false);
    const std::vector<const TControl*> hidden{
        f.lblMerken, f.Label29, f.Label30, f.Label31, f.Label32, f.Label39, f.Label40, f.Label41,
        f.Label43, f.Label44, f.Label45, f.Label46, f.Label47, f.Label48, f.Label49, f.mem_Klartext2};
    for (const TControl* c : hidden)
        expect(c->Name() + " hidden", c->Visible(), false);
    const std::vector<std::pair<const TControl*, std::string>> texts{
        {f.lblp, f.lblp->Caption()},
        {f.lblq, f.lblq->Caption()},
        {f.lbln, f.lbln->Caption()},
        {f.lblE, f.lblE->Caption()},
        {f.lblD, f.lblD->Caption()},
        {f.memo_Klartext, f.memo_Klartext->Text()},
        {f.lblzaehler, f.lblzaehler->Caption()},
        {f.lblCode, f.lblCode->Caption()},
        {f.lblBlock, f.lblBlock->Caption()},
        {f.lblCiffre, f.lblCiffre->Caption()},
        {f.stx_Blocke, f.stx_Blocke->Caption()},
        {f.edtD2, f.edtD2->Text()},
        {f.lblDechiffre, f.lblDechiffre->Caption()},
        {f.mem_Klartext2, f.mem_Klartext2->Text()}};
    for (const auto& [control, text] : texts)
        expect(control->Name() + " empty (holds '" + Cp1252ToUtf8(text) + "')", text, std::string());
    expect("SenderChain empty", Demo().SenderChain, std::string());
    expect("ReceiverChain empty", Demo().ReceiverChain, std::string());
    return differences;
}

std::vector<std::string> DemoWindow::EnabledStepControls()
{
    const TForm1& f = Form();
    const std::vector<const TControl*> steps{
        f.btn_pqEn, f.btn_Kontakt, f.memo_Klartext, f.btn_Dezimalblock, f.btn_Teilen,
        f.btn_Verschlusseln, f.btn_Senden, f.edtD2, f.btn_Entschlusseln, f.btn_Klartext};
    std::vector<std::string> names;
    for (const TControl* c : steps) {
        if (c->Enabled())
            names.push_back(c->Name());
    }
    return names;
}

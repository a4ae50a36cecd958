// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/tform.h"

class RandomSource;
struct DemoState;
class TButton;
class TEdit;
class TGroupBox;
class TLabel;
class TMaskEdit;
class TMemo;
class TObject;
class TPageControl;
class TPanel;
class TStaticText;
class TTabSheet;

// The main window: the page control with its four pages, every control the
// walk-through reads or writes, and the handlers of the walk-through's steps.
// The controls are built in ui/, the handlers are defined in demo/.
class TForm1 : public TForm {
public:
    // The key step draws from random; the steps keep their results in state.
    // Both must outlive the window.
    TForm1(RandomSource& random, DemoState& state);

    TPageControl* PageControl1 = nullptr;
    TTabSheet* tab_Empfanger1 = nullptr;
    TTabSheet* tab_Absender = nullptr;
    TTabSheet* tab_Empfanger2 = nullptr;
    TTabSheet* tab_Extra = nullptr;
    TGroupBox* gbx_Schritt1 = nullptr;
    TGroupBox* gbx_Schritt2 = nullptr;
    TGroupBox* gbx_Livestream1 = nullptr;
    TGroupBox* gbx_Schritt3 = nullptr;
    TGroupBox* gbx_Livestream2 = nullptr;
    TPanel* Panel1 = nullptr;

    TButton* btnNeu = nullptr;

    TButton* btn_pqEn = nullptr;
    TLabel* lblp = nullptr;
    TLabel* lblq = nullptr;
    TLabel* lblD = nullptr;
    TLabel* lbln = nullptr;
    TLabel* lblE = nullptr;
    TLabel* lblMerken = nullptr;
    TButton* btn_Kontakt = nullptr;

    TMemo* memo_Klartext = nullptr;
    TLabel* lblzaehler = nullptr;
    TButton* btn_Dezimalblock = nullptr;
    TButton* btn_Teilen = nullptr;
    TButton* btn_Verschlusseln = nullptr;
    TButton* btn_Senden = nullptr;
    TLabel* lblCode = nullptr;
    TLabel* lblBlock = nullptr;
    TLabel* lblCiffre = nullptr;

    TStaticText* stx_Blocke = nullptr;
    TMaskEdit* edtD2 = nullptr;
    TButton* btn_Entschlusseln = nullptr;
    TButton* btn_Klartext = nullptr;
    TLabel* lblDechiffre = nullptr;
    TMemo* mem_Klartext2 = nullptr;

    TEdit* Edit2 = nullptr;
    TEdit* Edit1 = nullptr;

    // Headings and remarks that the steps show and hide.
    TLabel* Label29 = nullptr;
    TLabel* Label30 = nullptr;
    TLabel* Label31 = nullptr;
    TLabel* Label32 = nullptr;
    TLabel* Label39 = nullptr;
    TLabel* Label40 = nullptr;
    TLabel* Label41 = nullptr;
    TLabel* Label43 = nullptr;
    TLabel* Label44 = nullptr;
    TLabel* Label45 = nullptr;
    TLabel* Label46 = nullptr;
    TLabel* Label47 = nullptr;
    TLabel* Label48 = nullptr;
    TLabel* Label49 = nullptr;

    // The reset, run on creation and by btnNeu.
    void FormCreate(TObject* Sender);
    // Key and contact steps.
    void btn_pqEnClick(TObject* Sender);
    void btn_KontaktClick(TObject* Sender);
    // Sender steps.
    void memo_KlartextChange(TObject* Sender);
    void btn_DezimalblockClick(TObject* Sender);
    void btn_TeilenClick(TObject* Sender);
    void btn_VerschlusselnClick(TObject* Sender);
    void btn_SendenClick(TObject* Sender);
    // Receiver steps.
    void edtD2Change(TObject* Sender);
    void edtD2Click(TObject* Sender);
    void btn_EntschlusselnClick(TObject* Sender);
    void btn_KlartextClick(TObject* Sender);

private:
    void BuildWindow();
    void BuildPages();
    void BuildKeyPage();
    void BuildSenderPage();
    void BuildReceiverPage();
    void BuildExtraPage();
    void BuildNewButton();
    void BindEvents();

    RandomSource& random_;
    DemoState& demo_;
};

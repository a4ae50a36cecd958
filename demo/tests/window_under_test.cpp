// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_under_test.h"

#include "faces/qt/cp1252_text.h"
#include "controls/tapplication.h"
#include "controls/tbutton.h"
#include "controls/tlabel.h"
#include "controls/tmaskedit.h"
#include "controls/tmemo.h"
#include "controls/tpagecontrol.h"
#include "controls/tstatictext.h"
#include "controls/ttabsheet.h"
#include "faces/qt/widget_of.h"

#include <QTabBar>
#include <QTest>

#include <utility>
#include <vector>

namespace {

// A control with the name the form gives it.
struct NamedControl {
    QString name;
    const TControl* control;
};

template <class Control>
NamedControl Named(const Control* control)
{
    return {WidgetOf(control)->objectName(), control};
}

} // namespace

WindowUnderTest::WindowUnderTest()
    : form_(std::make_unique<TForm1>(random_, demo_))
{
    // As at start-up: the window's creation event runs before it is shown.
    TApplication::Instance().Dispatch(form_.get(), form_->OnCreate);
    WidgetOf(form_.get())->show();
    WidgetOf(form_.get())->activateWindow();
    if (!QTest::qWaitForWindowActive(WidgetOf(form_.get())))
        qWarning("the window did not become active");
}

WindowUnderTest::~WindowUnderTest() = default;

void WindowUnderTest::Click(QWidget* control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}

void WindowUnderTest::Type(QWidget* control, const QString& keys)
{
    // QTest spells out ASCII keys only; other characters come as key text.
    for (const QChar character : keys) {
        if (character.unicode() < 0x80)
            QTest::keyClick(control, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, character, Qt::NoModifier);
    }
}

void WindowUnderTest::New()
{
    Click(WidgetOf(form_->btnNeu));
}

void WindowUnderTest::ShowPage(int index)
{
    auto* tabs = WidgetOf(form_->PageControl1)->findChild<QTabBar*>();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

void WindowUnderTest::ChooseKey(int pIndex, int qIndex, int e)
{
    random_.Script({pIndex, qIndex, e});
    Click(WidgetOf(form_->btn_pqEn));
}

void WindowUnderTest::TypeText(const QString& text)
{
    Click(WidgetOf(form_->btn_Kontakt));
    Type(WidgetOf(form_->memo_Klartext), text);
}

void WindowUnderTest::Send()
{
    for (const TButton* step : {form_->btn_Dezimalblock, form_->btn_Teilen, form_->btn_Verschlusseln,
                          form_->btn_Senden})
        Click(WidgetOf(step));
}

void WindowUnderTest::TypeD(const QString& digits)
{
    Click(WidgetOf(form_->edtD2));
    Type(WidgetOf(form_->edtD2), digits);
}

QStringList WindowUnderTest::StartStateDifferences() const
{
    const TForm1& f = *form_;
    QStringList differences;
    const auto expect = [&differences](const QString& what, const auto& actual, const auto& expected) {
        if (actual != expected)
            differences << what;
    };
    expect(QStringLiteral("page 1 in front"), f.PageControl1->ActivePage(), f.tab_Empfanger1);
    const std::vector<NamedControl> enabled{Named(f.btn_pqEn), Named(f.btnNeu)};
    const std::vector<NamedControl> disabled{
        Named(f.btn_Kontakt), Named(f.memo_Klartext), Named(f.btn_Dezimalblock),
        Named(f.btn_Teilen), Named(f.btn_Verschlusseln), Named(f.btn_Senden),
        Named(f.edtD2), Named(f.btn_Entschlusseln), Named(f.btn_Klartext)};
    for (const NamedControl& c : enabled)
        expect(c.name + QStringLiteral(" enabled"), c.control->Enabled(), true);
    for (const NamedControl& c : disabled)
        expect(c.name + QStringLiteral(" disabled"), c.control->Enabled(), false);
    const std::vector<NamedControl> hidden{
        Named(f.lblMerken), Named(f.Label29), Named(f.Label30), Named(f.Label31),
        Named(f.Label32), Named(f.Label39), Named(f.Label40), Named(f.Label41),
        Named(f.Label43), Named(f.Label44), Named(f.Label45), Named(f.Label46),
        Named(f.Label47), Named(f.Label48), Named(f.Label49), Named(f.mem_Klartext2)};
    for (const NamedControl& c : hidden)
        expect(c.name + QStringLiteral(" hidden"), c.control->Visible(), false);
    const std::vector<std::pair<QString, std::string>> texts{
        {QStringLiteral("lblp"), f.lblp->Caption()},
        {QStringLiteral("lblq"), f.lblq->Caption()},
        {QStringLiteral("lbln"), f.lbln->Caption()},
        {QStringLiteral("lblE"), f.lblE->Caption()},
        {QStringLiteral("lblD"), f.lblD->Caption()},
        {QStringLiteral("memo_Klartext"), f.memo_Klartext->Text()},
        {QStringLiteral("lblzaehler"), f.lblzaehler->Caption()},
        {QStringLiteral("lblCode"), f.lblCode->Caption()},
        {QStringLiteral("lblBlock"), f.lblBlock->Caption()},
        {QStringLiteral("lblCiffre"), f.lblCiffre->Caption()},
        {QStringLiteral("stx_Blocke"), f.stx_Blocke->Caption()},
        {QStringLiteral("edtD2"), f.edtD2->Text()},
        {QStringLiteral("lblDechiffre"), f.lblDechiffre->Caption()},
        {QStringLiteral("mem_Klartext2"), f.mem_Klartext2->Text()}};
    for (const auto& [name, text] : texts)
        expect(name + QStringLiteral(" empty (holds '") + Shown(text) + QStringLiteral("')"), text,
               std::string());
    expect(QStringLiteral("SenderChain empty"), demo_.SenderChain, std::string());
    expect(QStringLiteral("ReceiverChain empty"), demo_.ReceiverChain, std::string());
    return differences;
}

QStringList WindowUnderTest::EnabledStepControls() const
{
    const TForm1& f = *form_;
    const std::vector<NamedControl> steps{
        Named(f.btn_pqEn), Named(f.btn_Kontakt), Named(f.memo_Klartext),
        Named(f.btn_Dezimalblock), Named(f.btn_Teilen), Named(f.btn_Verschlusseln),
        Named(f.btn_Senden), Named(f.edtD2), Named(f.btn_Entschlusseln), Named(f.btn_Klartext)};
    QStringList names;
    for (const NamedControl& c : steps) {
        if (c.control->Enabled())
            names << c.name;
    }
    return names;
}

QString Shown(const std::string& cp1252Text)
{
    return Cp1252ToQString(cp1252Text);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_invariants.h"

#include "demo/demo_state.h"
#include "faces/qt/cp1252_text.h"
#include "controls/tbutton.h"
#include "controls/tlabel.h"
#include "controls/tmaskedit.h"
#include "controls/tmemo.h"
#include "controls/tpagecontrol.h"
#include "controls/tstatictext.h"
#include "controls/ttabsheet.h"
#include "ui/tform1.h"
#include "faces/qt/widget_of.h"

#include <QApplication>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

using M = StepMark;

// Every mark needs a case here, because StepStateOf uses the returned control without testing for
// null.
[[nodiscard]] const TControl* ControlOf(const TForm1& f, StepMark mark)
{
    switch (mark) {
    case M::btn_pqEn: return f.btn_pqEn;
    case M::btn_Kontakt: return f.btn_Kontakt;
    case M::memo_Klartext: return f.memo_Klartext;
    case M::btn_Dezimalblock: return f.btn_Dezimalblock;
    case M::btn_Teilen: return f.btn_Teilen;
    case M::btn_Verschlusseln: return f.btn_Verschlusseln;
    case M::btn_Senden: return f.btn_Senden;
    case M::edtD2: return f.edtD2;
    case M::btn_Entschlusseln: return f.btn_Entschlusseln;
    case M::btn_Klartext: return f.btn_Klartext;
    case M::lblMerken: return f.lblMerken;
    case M::Label29: return f.Label29;
    case M::Label30: return f.Label30;
    case M::Label31: return f.Label31;
    case M::Label32: return f.Label32;
    case M::Label39: return f.Label39;
    case M::Label40: return f.Label40;
    case M::Label41: return f.Label41;
    case M::Label43: return f.Label43;
    case M::Label44: return f.Label44;
    case M::Label45: return f.Label45;
    case M::mem_Klartext2: return f.mem_Klartext2;
    case M::Label46: return f.Label46;
    case M::Label47: return f.Label47;
    case M::Label48: return f.Label48;
    case M::Label49: return f.Label49;
    }
    return nullptr;
}

[[nodiscard]] bool AllDigits(const std::string& text)
{
    // Empty text passes, which suits a chain before the encode step; callers that need a number
    // test for emptiness themselves. The plain range comparison also works for CP1252 characters
    // that are negative as char.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The values of a block-list text (a blank before every number, no leading
// zeros), or nothing when the text is not one.
[[nodiscard]] std::optional<std::vector<std::int64_t>> BlockListValues(const std::string& list)
{
    std::vector<std::int64_t> values;
    std::size_t at = 0;
    while (at < list.size()) {
        if (list[at] != ' ')
            return std::nullopt;
        // After the last number find returns npos, which min turns into the length, so the loop
        // ends. In " 12 7" the first round takes "12" from 1 to 3, the second "7" from 4 to 5.
        const std::size_t end = std::min(list.find(' ', at + 1), list.size());
        const std::string number = list.substr(at + 1, end - at - 1);
        // Two blanks in a row or one at the end leave an empty number and are refused; "0" is
        // accepted, "07" is not. Nine digits at most keep stoll from overflowing, which would
        // throw instead of reporting a finding.
        if (number.empty() || number.size() > 9 || !AllDigits(number) || (number.size() > 1 && number[0] == '0'))
            return std::nullopt;
        values.push_back(std::stoll(number));
        at = end;
    }
    // An empty text is a valid list of no values, which is what a list must be before its step has
    // run.
    return values;
}

// Collects broken rules with what the window showed.
class Findings {
public:
    // Collects instead of stopping, so one report can name several broken rules. The message is
    // built even when the rule holds, so its arguments must be valid in either case.
    void Expect(bool holds, const QString& rule)
    {
        if (!holds)
            broken_ << rule;
    }
    [[nodiscard]] const QStringList& Broken() const { return broken_; }

private:
    QStringList broken_;
};

[[nodiscard]] QString Quoted(const std::string& cp1252Text)
{
    // Cuts after the conversion, so the limit counts characters of the QString; a longer text ends
    // in three dots inside the quotes.
    constexpr qsizetype Shown = 60;
    const QString text = Cp1252ToQString(cp1252Text);
    return QLatin1Char('\'') + (text.size() > Shown ? text.left(Shown) + QStringLiteral("...") : text)
           + QLatin1Char('\'');
}

// A list that its step fills once: empty before, the sender's block count of
// values in range after.
void CheckList(Findings& findings, const char* name, const std::string& list, bool filled,
               std::size_t blockCount, std::int64_t below)
{
    const auto values = BlockListValues(list);
    findings.Expect(values.has_value(),
                    QStringLiteral("%1 is no block list: %2").arg(QLatin1String(name), Quoted(list)));
    if (!values)
        return;
    // An unfilled list must be empty, so text left over from before a reset is found as well.
    const std::size_t expected = filled ? blockCount : 0;
    findings.Expect(values->size() == expected, QStringLiteral("%1 holds %2 values, not %3")
                                                    .arg(QLatin1String(name))
                                                    .arg(values->size())
                                                    .arg(expected));
    // Only the upper bound needs a test: a minus sign is no digit, so BlockListValues has already
    // refused negative numbers.
    findings.Expect(std::all_of(values->begin(), values->end(), [below](std::int64_t v) { return v < below; }),
                    QStringLiteral("%1 holds a value of %2 or more: %3").arg(QLatin1String(name)).arg(below).arg(Quoted(list)));
}

void CheckKey(Findings& findings, const TForm1& f, const DemoState& demo, bool keyShown)
{
    const std::vector<std::string> shown{f.lblp->Caption(), f.lblq->Caption(), f.lbln->Caption(),
                                         f.lblE->Caption(), f.lblD->Caption()};
    // Without a key step all five captions must be empty; a single one left over breaks the rule.
    if (!keyShown) {
        findings.Expect(std::all_of(shown.begin(), shown.end(), [](const std::string& s) { return s.empty(); }),
                        QStringLiteral("p, q, n, E or D shown without a key step"));
        return;
    }
    // At most five digits each keep p * q and e * d below 10 to the power of 10, well within 64
    // bits.
    const bool numbers = std::all_of(shown.begin(), shown.end(),
                                     [](const std::string& s) { return !s.empty() && s.size() < 6 && AllDigits(s); });
    findings.Expect(numbers, QStringLiteral("the key is not shown as numbers"));
    // stoll would throw on an empty or non-numeric caption, so the finding above has to be enough.
    if (!numbers)
        return;
    const std::int64_t p = std::stoll(shown[0]);
    const std::int64_t q = std::stoll(shown[1]);
    const std::int64_t n = std::stoll(shown[2]);
    const std::int64_t e = std::stoll(shown[3]);
    const std::int64_t d = std::stoll(shown[4]);
    findings.Expect(p != q && n == p * q && n == demo.KeyN && e == demo.KeyE && p == demo.KeyP && q == demo.KeyQ,
                    QStringLiteral("the key shown is not the key kept"));
    // For example p = 5, q = 11, E = 3 and D = 27: phi is 4 * 10 = 40, and 81 modulo 40 is 1.
    findings.Expect(e * d % ((p - 1) * (q - 1)) == 1, QStringLiteral("E * D is not 1 modulo phi"));
}

} // namespace

StepState StepStateOf(const TForm1& form)
{
    StepState state;
    for (std::size_t i = 0; i < StepMarkCount; ++i) {
        const auto mark = static_cast<StepMark>(i);
        const TControl* control = ControlOf(form, mark);
        // The position in the enum decides what is read: marks before lblMerken count as set when
        // enabled, those from it on when visible. So mem_Klartext2, though a text box, is judged
        // by its visibility.
        state.set(i, mark < FirstShownMark ? control->Enabled() : control->Visible());
    }
    return state;
}

StepPage PageOf(const TForm1& form)
{
    const TPageControl& pages = *form.PageControl1;
    for (int i = 0; i < pages.PageCount(); ++i) {
        if (pages.Page(i) == pages.ActivePage())
            return static_cast<StepPage>(i);
    }
    // Equals none of the named pages, so a single press whose rule brings a page to the front does
    // not match it.
    return static_cast<StepPage>(-1);
}

QStringList BrokenInvariants(const TForm1& f, const DemoState& demo)
{
    Findings findings;
    findings.Expect(WidgetOf(&f)->isVisible(), QStringLiteral("the window is gone"));
    findings.Expect(QApplication::activeModalWidget() == nullptr, QStringLiteral("a modal window stays open"));

    const StepState state = StepStateOf(f);
    // Catches a combination of marks that no order of steps can produce; whether the last action
    // could lead to it is left to WithinPresses.
    findings.Expect(Reachable(state),
                    QStringLiteral("no walk-through reaches %1").arg(QString::fromStdString(Describe(state))));
    const auto shown = [&state](StepMark mark) { return state.test(static_cast<std::size_t>(mark)); };

    const std::string memo = f.memo_Klartext->Text();
    findings.Expect(memo.size() <= 400, QStringLiteral("the memo holds %1 characters").arg(memo.size()));
    const std::string count = f.lblzaehler->Caption();
    // The count may be blank only while the memo is empty, but "0" is right for an empty memo too.
    // A memo with "Hallo" needs "5".
    findings.Expect(count.empty() ? memo.empty() : count == std::to_string(memo.size()),
                    QStringLiteral("the count %1 is not the memo's length %2").arg(Quoted(count)).arg(memo.size()));

    // The key step sets lblMerken and no rule clears it, so it tells for the whole time up to the
    // reset whether a key must be shown.
    CheckKey(findings, f, demo, shown(M::lblMerken));

    const std::string& chain = demo.SenderChain;
    findings.Expect(AllDigits(chain) && AllDigits(demo.ReceiverChain), QStringLiteral("a chain holds more than digits"));
    // Two digits make a block, so lengths are halved before they are compared. ChainLength is
    // signed and is tested for being negative first, since the cast would turn a negative value
    // into a huge one.
    findings.Expect(chain.size() / 2 <= MaxBlocks && demo.ChainLength >= 0
                        && static_cast<std::size_t>(demo.ChainLength / 2) <= MaxBlocks,
                    QStringLiteral("the block count exceeds MaxBlocks: chain %1, ChainLength %2")
                        .arg(chain.size())
                        .arg(demo.ChainLength));
    // From the encode step on the memo is disabled, so its text must still be the one that was
    // encoded. Each character gives two digits: five characters make a chain of ten.
    if (shown(M::Label29)) {
        findings.Expect(!f.memo_Klartext->Enabled() && demo.PlainText == memo,
                        QStringLiteral("the encoded text %1 is not the memo's %2").arg(Quoted(demo.PlainText), Quoted(memo)));
        findings.Expect(chain.size() == 2 * demo.PlainText.size(),
                        QStringLiteral("the chain has %1 digits for %2 characters").arg(chain.size()).arg(demo.PlainText.size()));
    }
    // Before the encode step the caption must be empty, whatever the chain holds.
    findings.Expect(f.lblCode->Caption() == (shown(M::Label29) ? chain : std::string()),
                    QStringLiteral("lblCode %1 is not the chain %2").arg(Quoted(f.lblCode->Caption()), Quoted(chain)));

    const std::size_t blocks = chain.size() / 2;
    const std::int64_t n = demo.KeyN;
    // A plain block is two digits, hence below 100; encrypted and decrypted values are remainders
    // modulo n, hence below n.
    CheckList(findings, "lblBlock", f.lblBlock->Caption(), shown(M::Label30), blocks, 100);
    CheckList(findings, "lblCiffre", f.lblCiffre->Caption(), shown(M::Label39), blocks, n);
    // The send step shows no label, and the edtD2 it enables is disabled again by the decryption
    // step, so the text itself has to tell whether it was sent. The comparison with lblCiffre then
    // makes sure the list arrived unchanged.
    const bool sent = !f.stx_Blocke->Caption().empty();
    CheckList(findings, "stx_Blocke", f.stx_Blocke->Caption(), sent, blocks, n);
    findings.Expect(!sent || f.stx_Blocke->Caption() == f.lblCiffre->Caption(),
                    QStringLiteral("stx_Blocke is not the list of lblCiffre"));
    CheckList(findings, "lblDechiffre", f.lblDechiffre->Caption(), shown(M::Label43), blocks, n);

    const std::string d = f.edtD2->Text();
    // Blanks may stand before or between digits but not at the end: " 12" passes, "12 " does not.
    findings.Expect(d.size() <= 4 && d.find_first_not_of("0123456789 ") == std::string::npos
                        && (d.empty() || d.back() != ' '),
                    QStringLiteral("the D field holds %1").arg(Quoted(d)));
    // One direction only: once shown, the text box may still be empty, as after decoding an empty
    // piece.
    findings.Expect(shown(M::mem_Klartext2) || f.mem_Klartext2->Text().empty(),
                    QStringLiteral("the hidden mem_Klartext2 holds text"));
    return findings.Broken();
}

bool IsFailureTheUserCanMeet(const QString& boxText, const TForm1& form)
{
    const auto conversion = [](const QString& text) {
        return QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(text);
    };
    // Whole texts are compared, so another wording counts as a failure. The conversion message
    // must quote nothing or what the D field holds now, so this has to be asked right after the
    // action, before the field changes again.
    return boxText == conversion(QString()) || boxText == conversion(Cp1252ToQString(form.edtD2->Text()))
           || boxText
                  == QStringLiteral(
                      "Ungültiger Eingabewert. Benutzen Sie die ESC-Taste, um die Änderungen rückgängig zu machen.")
           || boxText == QStringLiteral("Ein deaktiviertes oder unsichtbares Fenster kann nicht den Fokus erhalten.");
}

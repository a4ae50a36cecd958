// SPDX-License-Identifier: GPL-3.0-or-later
#include "step_rules.h"

#include <algorithm>
#include <array>
#include <deque>
#include <utility>

namespace {

using M = StepMark;

[[nodiscard]] std::size_t Bit(StepMark mark)
{
    return static_cast<std::size_t>(mark);
}

// In the order of StepMark, because Describe looks a name up by its bit number. A new mark needs
// its name at the same place here, or every later name in a failure message is off by one.
constexpr std::array<const char*, StepMarkCount> MarkNames{
    "btn_pqEn", "btn_Kontakt", "memo_Klartext", "btn_Dezimalblock", "btn_Teilen",
    "btn_Verschlusseln", "btn_Senden", "edtD2", "btn_Entschlusseln", "btn_Klartext",
    "lblMerken", "Label29", "Label30", "Label31", "Label32", "Label39", "Label40", "Label41",
    "Label43", "Label44", "Label45", "mem_Klartext2", "Label46", "Label47", "Label48", "Label49"};

} // namespace

StepState StartState()
{
    StepState state;
    state.set(Bit(M::btn_pqEn));
    return state;
}

const std::vector<StepRule>& StepRules()
{
    // Two rules may share one control when its step can end in two ways. An ending that fails
    // leaves the button enabled: when D does not read, only edtD2 goes off, so btn_Entschlusseln
    // can run again. The key step stays first, since the accelerator test takes it with front().
    static const std::vector<StepRule> rules{
        {"key step", M::btn_pqEn, {M::btn_pqEn}, {M::btn_Kontakt, M::memo_Klartext, M::lblMerken}, {}},
        // The contact step disables its button and shows page 2 before its
        // focus move can fail, so failing ends it the same way.
        {"contact step", M::btn_Kontakt, {M::btn_Kontakt}, {}, StepPage::Sender},
        {"count update", M::memo_Klartext, {}, {M::btn_Dezimalblock}, {}},
        {"encode step", M::btn_Dezimalblock, {M::memo_Klartext, M::btn_Dezimalblock},
         {M::btn_Teilen, M::Label29}, {}},
        {"split step", M::btn_Teilen, {M::btn_Teilen},
         {M::btn_Verschlusseln, M::Label30, M::Label31, M::Label32}, {}},
        {"encryption step", M::btn_Verschlusseln, {M::btn_Verschlusseln},
         {M::btn_Senden, M::Label39, M::Label40, M::Label41}, {}},
        {"send step", M::btn_Senden, {M::btn_Senden}, {M::edtD2}, StepPage::Receiver2},
        {"D-field change", M::edtD2, {}, {M::btn_Entschlusseln}, {}},
        {"decryption step", M::btn_Entschlusseln, {M::edtD2, M::btn_Entschlusseln},
         {M::btn_Klartext, M::Label43, M::Label44, M::Label45}, {}},
        {"decryption step, D does not read", M::btn_Entschlusseln, {M::edtD2}, {}, {}},
        {"decode step", M::btn_Klartext, {M::btn_Klartext},
         {M::mem_Klartext2, M::Label46, M::Label47, M::Label48, M::Label49}, {}},
        {"decode step, empty piece", M::btn_Klartext, {}, {M::mem_Klartext2}, {}},
    };
    return rules;
}

StepState Apply(const StepRule& rule, StepState state)
{
    // Off comes before on, so a mark named in both lists ends up set. Whether the rule may run in
    // this state is not checked here; callers test runsWhenEnabled first.
    for (const StepMark mark : rule.turnsOff)
        state.reset(Bit(mark));
    for (const StepMark mark : rule.turnsOn)
        state.set(Bit(mark));
    return state;
}

const std::set<unsigned long long>& ReachableStates()
{
    // A breadth-first search over the rules, done once at the first call. The reset needs no edge
    // of its own, because the state it leads to is where the search starts.
    static const std::set<unsigned long long> reachable = [] {
        std::set<unsigned long long> seen{StartState().to_ullong()};
        std::deque<StepState> open{StartState()};
        while (!open.empty()) {
            const StepState state = open.front();
            open.pop_front();
            for (const StepRule& rule : StepRules()) {
                if (!state.test(Bit(rule.runsWhenEnabled)))
                    continue;
                const StepState next = Apply(rule, state);
                // Only a state not seen before is queued, which ends the search even though rules
                // such as the count update can lead back to the same state.
                if (seen.insert(next.to_ullong()).second)
                    open.push_back(next);
            }
        }
        return seen;
    }();
    return reachable;
}

bool Reachable(const StepState& state)
{
    return ReachableStates().count(state.to_ullong()) != 0;
}

bool WithinPresses(const StepState& before, const StepState& after, StepPage pageAfter, int presses)
{
    // An action without effect on the marks is allowed for any number of presses and on any page,
    // since the user can also just turn pages.
    if (after == before)
        return true;
    if (presses == 1) {
        if (after == StartState() && pageAfter == StepPage::Receiver1)
            return true;
        return std::any_of(StepRules().begin(), StepRules().end(), [&](const StepRule& rule) {
            return before.test(Bit(rule.runsWhenEnabled)) && Apply(rule, before) == after
                   && (!rule.page || *rule.page == pageAfter);
        });
    }
    // For several presses, reached holds the states possible after at most that many. From the
    // start state (bits 1), one press gives {1, 1030} by the key step; a second adds 1028 by the
    // contact step and 1038 by the count update. The page is not compared here, as a later press
    // may have turned it. With 0 presses only before itself remains.
    std::set<unsigned long long> reached{before.to_ullong()};
    for (int press = 0; press < presses; ++press) {
        std::set<unsigned long long> next = reached;
        next.insert(StartState().to_ullong());
        for (const unsigned long long bits : reached) {
            const StepState state(bits);
            for (const StepRule& rule : StepRules()) {
                if (state.test(Bit(rule.runsWhenEnabled)))
                    next.insert(Apply(rule, state).to_ullong());
            }
        }
        // Once a round adds nothing, further presses cannot either, so a long typed text costs few
        // rounds.
        if (next == reached)
            break;
        reached = std::move(next);
    }
    return reached.count(after.to_ullong()) != 0;
}

std::string Describe(const StepState& state)
{
    std::string enabled;
    std::string shown;
    for (std::size_t i = 0; i < StepMarkCount; ++i) {
        if (!state.test(i))
            continue;
        std::string& list = i < Bit(FirstShownMark) ? enabled : shown;
        list += list.empty() ? "" : " ";
        list += MarkNames[i];
    }
    return "enabled: " + (enabled.empty() ? "none" : enabled) + "; shown: " + (shown.empty() ? "none" : shown);
}

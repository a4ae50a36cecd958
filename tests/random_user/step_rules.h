// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bitset>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The walk-through as its step rules describe it: which step controls are
// enabled and which step labels are shown, and how each step changes that.
// The window is checked against this model, so the model is written from the
// rules of the steps alone, never from what the window does.

// A control that a step enables or disables, or a label that a step shows.
enum class StepMark : std::size_t {
    btn_pqEn,
    btn_Kontakt,
    memo_Klartext,
    btn_Dezimalblock,
    btn_Teilen,
    btn_Verschlusseln,
    btn_Senden,
    edtD2,
    btn_Entschlusseln,
    btn_Klartext,
    lblMerken,
    Label29,
    Label30,
    Label31,
    Label32,
    Label39,
    Label40,
    Label41,
    Label43,
    Label44,
    Label45,
    mem_Klartext2,
    Label46,
    Label47,
    Label48,
    Label49,
};
inline constexpr std::size_t StepMarkCount = 26;
// The first of the marks that are labels; those before it are controls.
inline constexpr StepMark FirstShownMark = StepMark::lblMerken;

// Which controls are enabled and which labels are shown: bit i is StepMark i.
using StepState = std::bitset<StepMarkCount>;

// A page, counted from 0; the steps bring the first three to the front.
enum class StepPage { Receiver1 = 0, Sender = 1, Receiver2 = 2, Extra = 3 };

// One way a step can end: the control whose event runs it must be enabled;
// it then turns marks off and on (in this order) and may bring a page to the front.
struct StepRule {
    std::string name;
    StepMark runsWhenEnabled;
    std::vector<StepMark> turnsOff;
    std::vector<StepMark> turnsOn;
    std::optional<StepPage> page;
};

// After the reset: only btn_pqEn enabled, no step label shown.
[[nodiscard]] StepState StartState();

// Every step, each failure that ends a step early as a rule of its own.
// The reset is not among them: it can run at any time and leads to StartState.
[[nodiscard]] const std::vector<StepRule>& StepRules();

[[nodiscard]] StepState Apply(const StepRule& rule, StepState state);

// The states the walk-through can reach from the start state.
[[nodiscard]] const std::set<unsigned long long>& ReachableStates();
[[nodiscard]] bool Reachable(const StepState& state);

// Whether one user action of the given number of clicks and key presses can
// turn before into after on the given page. Each press runs the reset or one
// rule, or no step at all; after a single press the page must be the one the
// step brings to the front (page 1 for the reset), if it brings one.
[[nodiscard]] bool WithinPresses(const StepState& before, const StepState& after, StepPage pageAfter, int presses);

// "btn_Teilen enabled, Label29 shown ..." for failure messages.
[[nodiscard]] std::string Describe(const StepState& state);

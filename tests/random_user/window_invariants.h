// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "step_rules.h"

#include <QString>
#include <QStringList>

class TForm1;
struct DemoState;

// What the window shows of the step model: the enabled step controls and the
// shown step labels.
[[nodiscard]] StepState StepStateOf(const TForm1& form);

// The page in front, counted from 0 (3 is the Extra page).
[[nodiscard]] StepPage PageOf(const TForm1& form);

// Every rule that the window and the walk-through's state break at this
// moment, whatever the user did before; empty when all hold.
[[nodiscard]] QStringList BrokenInvariants(const TForm1& form, const DemoState& demo);

// Whether the failure box may show this text now: one of the failures the
// user can meet, a conversion failure naming the D field's text or nothing.
[[nodiscard]] bool IsFailureTheUserCanMeet(const QString& boxText, const TForm1& form);

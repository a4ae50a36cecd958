// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/failure.h"

// The failures the controls themselves raise.

// The masked edit refuses its content: a required position is empty.
class EditMaskFailure : public Failure {
public:
    EditMaskFailure();
};

// A focus move onto a control that is disabled or not shown to the user.
class FocusFailure : public Failure {
public:
    FocusFailure();
};

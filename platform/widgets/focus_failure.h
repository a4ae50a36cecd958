// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/failure.h"

// A focus move onto a control that is disabled or not shown to the user.
class FocusFailure : public Failure {
public:
    FocusFailure();
};

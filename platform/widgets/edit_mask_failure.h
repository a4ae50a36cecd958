// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/failure.h"

// The masked edit refuses its content: a required position is empty.
class EditMaskFailure : public Failure {
public:
    EditMaskFailure();
};

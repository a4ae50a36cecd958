// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/guarded_call.h"

void GuardedCall(const std::function<void()>& call)
{
    call();
}

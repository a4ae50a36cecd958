// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/walk_through_steps.h"

#include <algorithm>

void WalkThroughSteps::PerformUpTo(Step step)
{
    Reset();
    // The given step itself is left out: Encode runs Key, Contact and EnterText, while Key gives
    // an empty range, so only the reset.
    const auto end = std::find(AllSteps.begin(), AllSteps.end(), step);
    std::for_each(AllSteps.begin(), end, [this](Step earlier) { Perform(earlier); });
}

void WalkThroughSteps::PerformAll()
{
    Reset();
    for (const Step step : AllSteps)
        Perform(step);
}

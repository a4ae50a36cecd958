// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/page_change.h"

int NeighbourPageIndex(int current, int count, bool forward)
{
    return (current + (forward ? 1 : count - 1)) % count;
}

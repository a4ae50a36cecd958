// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The page Ctrl+Tab (forward) or Ctrl+Shift+Tab brings, passing from the
// last page to the first and back; count must not be 0.
[[nodiscard]] int NeighbourPageIndex(int current, int count, bool forward);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/decimal.h"

#include <cstdint>
#include <span>
#include <string>

// Appends one space and the decimal text of each value to the caption of a
// list control, one value at a time, as the list is read back before each.
template <typename ListControl>
void AppendBlockList(ListControl& list, std::span<const std::int32_t> values)
{
    // One buffer for every new caption: it grows with the list instead of
    // being allocated afresh for each value.
    std::string extended;
    for (const std::int32_t value : values) {
        extended.assign(list.Caption());
        extended += ' ';
        extended += IntToStr(value);
        list.SetCaption(extended);
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/decimal.h"

#include <cstdint>
#include <span>

// Appends one space and the decimal text of each value to the caption of a
// list control, one value at a time, as the list is read back before each.
template <typename ListControl>
void AppendBlockList(ListControl& list, std::span<const std::int32_t> values)
{
    for (const std::int32_t value : values)
        list.SetCaption(list.Caption() + " " + IntToStr(value));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/decimal.h"

#include <cstdint>
#include <span>
#include <string>

// Appends one space and the decimal text of each value to the caption of a
// list control, one value at a time, as the list is read back before each.
template <typename ListControl>
void AppendBlockList(ListControl& list, std::span<const std::int32_t> values)
{
    for (const std::int32_t value : values) {
        const std::string number = IntToStr(value);
        std::string extended;
        // One allocation: the caption read back, the space and the number.
        extended.reserve(list.Caption().size() + 1 + number.size());
        extended.append(list.Caption()).append(1, ' ').append(number);
        list.SetCaption(extended);
    }
}

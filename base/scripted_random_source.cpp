// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/scripted_random_source.h"

#include "base/failure.h"

#include <utility>

// Replays a preset list through the position next_, which advances only when a draw passes the
// bound check. Script replaces the list and rewinds; Reseed rewinds the same list and counts the
// call.
ScriptedRandomSource::ScriptedRandomSource(std::vector<int> draws)
    : draws_(std::move(draws))
{
}

void ScriptedRandomSource::Script(std::vector<int> draws)
{
    draws_ = std::move(draws);
    next_ = 0;
}

void ScriptedRandomSource::Reseed()
{
    next_ = 0;
    ++reseeds_;
}

int ScriptedRandomSource::Draw(int bound)
{
    if (next_ >= draws_.size())
        throw Failure("no scripted draw left");
    const int draw = draws_[next_];
    if (draw < 0 || draw >= bound)
        throw Failure("scripted draw outside the bound");
    ++next_;
    return draw;
}

std::size_t ScriptedRandomSource::Remaining() const
{
    // Cannot wrap below 0, as next_ stops at the size.
    return draws_.size() - next_;
}

int ScriptedRandomSource::Reseeds() const
{
    return reseeds_;
}

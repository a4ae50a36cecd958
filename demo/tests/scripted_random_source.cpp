// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripted_random_source.h"

#include "base/failure.h"

// Plays back a scripted list of draws in order, where a new script replaces the draws still left
// and reseeding is merely counted.
void ScriptedRandomSource::Script(const std::vector<int>& draws)
{
    draws_.assign(draws.begin(), draws.end());
}

void ScriptedRandomSource::Reseed()
{
    ++reseeds_;
}

int ScriptedRandomSource::Draw(int bound)
{
    if (draws_.empty())
        throw Failure("no scripted draw left");
    const int draw = draws_.front();
    draws_.pop_front();
    // The draw has already left the list here, so one that fails this check is used up all the
    // same.
    if (draw < 0 || draw >= bound)
        throw Failure("scripted draw outside the bound");
    return draw;
}

std::size_t ScriptedRandomSource::Remaining() const
{
    return draws_.size();
}

int ScriptedRandomSource::Reseeds() const
{
    return reseeds_;
}

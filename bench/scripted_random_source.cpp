// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripted_random_source.h"

#include <utility>

// Hands out a fixed list of draws, reduced modulo the bound, and starts over at its end or on
// Reseed; the list must not be empty.
ScriptedRandomSource::ScriptedRandomSource(std::vector<int> draws)
    : draws_(std::move(draws))
{
}

void ScriptedRandomSource::Reseed()
{
    next_ = 0;
}

int ScriptedRandomSource::Draw(int bound)
{
    const int draw = draws_[next_ % draws_.size()];
    ++next_;
    return draw % bound;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The steps of the walk-through that every face's benchmarks time, in their
// order, and the walk up to one of them; a face's walk-through carries out
// each step as a user does.
class WalkThroughSteps {
public:
    enum class Step { Key, Contact, EnterText, Encode, Split, Encrypt, Send, EnterD, Decrypt, Decode };
    static constexpr std::array AllSteps{Step::Key, Step::Contact, Step::EnterText, Step::Encode,
                                         Step::Split, Step::Encrypt, Step::Send, Step::EnterD,
                                         Step::Decrypt, Step::Decode};

    virtual ~WalkThroughSteps() = default;
    WalkThroughSteps(const WalkThroughSteps&) = delete;
    WalkThroughSteps& operator=(const WalkThroughSteps&) = delete;

    // A click on "&Neu".
    virtual void Reset() = 0;
    virtual void Perform(Step step) = 0;
    // The reset, then every step before the given one.
    void PerformUpTo(Step step);
    // The reset, then every step.
    void PerformAll();

protected:
    WalkThroughSteps() = default;
};

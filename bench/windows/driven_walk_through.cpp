// SPDX-License-Identifier: GPL-3.0-or-later
#include "driven_walk_through.h"

#include "base/cp1252.h"
#include "tests/scenarios/scenario_driver.h"

#include <algorithm>
#include <utility>

DrivenWalkThrough::DrivenWalkThrough(ScenarioDriver& driver, std::string plainText, std::string d)
    : driver_(driver)
    , plainText_(std::move(plainText))
    , d_(std::move(d))
{
}

void DrivenWalkThrough::Reset()
{
    driver_.Click("btnNeu");
}

void DrivenWalkThrough::Perform(Step step)
{
    switch (step) {
    case Step::Key:
        driver_.Click("btn_pqEn");
        break;
    case Step::Contact:
        // Brings the focus to the memo, which the paste goes to.
        driver_.Click("btn_Kontakt");
        break;
    case Step::EnterText:
        driver_.Paste(Cp1252ToUtf8(plainText_));
        // The next walk-through pastes the text moved on by one character, as
        // a user's next text differs: no list comes back as the one before.
        if (!plainText_.empty())
            std::rotate(plainText_.begin(), plainText_.begin() + 1, plainText_.end());
        break;
    case Step::Encode:
        driver_.Click("btn_Dezimalblock");
        break;
    case Step::Split:
        driver_.Click("btn_Teilen");
        break;
    case Step::Encrypt:
        driver_.Click("btn_Verschlusseln");
        break;
    case Step::Send:
        driver_.Click("btn_Senden");
        break;
    case Step::EnterD:
        // The click selects the field's whole content; the digits replace it.
        driver_.Click("edtD2");
        driver_.Type(d_);
        break;
    case Step::Decrypt:
        driver_.Click("btn_Entschlusseln");
        break;
    case Step::Decode:
        driver_.Click("btn_Klartext");
        break;
    }
}


#pragma once

#include "severance_input.h"

// Which of the inputs beyond the original nine the calculation of a year reads:
// the window enables exactly these controls and hands the calculation only
// their values, so that a value left in a control of another year changes nothing.
struct InputUse {
    bool agreedBefore2006 = false;    // 2006 and 2007: the transitional tax-free part
    bool children = true;             // every year
    bool childless = false;           // from 2010: the care-insurance surcharge
    bool health = false;              // from 2010: statutory or private
    bool privatePremium = false;      // from 2010, with private health insurance
    bool additionalRate = false;      // from 2015, with statutory health insurance
    bool eastPensionCeiling = false;  // 2010 to 2024
};

InputUse InputsUsedIn(int year, HealthInsurance health);

// `input` with every input its year does not use at its default.
SeveranceInput WithOnlyTheUsedInputs(SeveranceInput input);

#pragma once

#include "progressive_tariff.h"

// The amounts, caps, shares and limits of one rule year (2002, 2004, 2005, 2006),
// by name. Amounts are whole euro a year unless the name says cents. A field the
// year's rules do not use is 0; which rules a year follows is TaxYear's answer.
struct YearConstants {
    // Pension allowance up to 2005 (2006 reads the pension tables by the year
    // pensions began): a share of the pensions, capped; the supplement from 2005.
    struct PensionAllowance {
        double share;
        double annualCapInCents;
        double supplementPerMonth;  // for a year of fewer pension months (annual pay period)
        double supplementPerYear;
    };
    // Age relief up to 2005 (2006 reads the pension tables by the year after the
    // 64th birthday): a share of the wage without pensions, capped.
    struct AgeRelief {
        double share;
        double annualCapInCents;
    };
    // The allowances built into the tax table.
    struct TableAllowances {
        double employeeLumpSum;           // on the wage (on all wage while it is a fixed amount)
        double pensionLumpSum;            // on pensions, from 2005
        double specialExpensesLumpSum;    // classes I, II and IV
        double specialExpensesSplitting;  // class III
        double childAllowance;            // per child, classes I to III
        double childAllowanceClassFour;   // per child, class IV
        double singleParentRelief;        // class II
    };
    // The staged provision lump sum: a share of the wage, split into the advance
    // deduction (less a share of the wage), a first maximum in full and a share of
    // the rest up to a second maximum; outside the statutory pension insurance at
    // most the shortened lump sum. Amounts per table share (× KZTAB).
    struct StagedLumpSum {
        double share;
        double advanceDeduction;
        double advanceDeductionReduction;  // share of the wage taken off the advance deduction
        double firstMaximum;
        double secondMaximum;
        double restShare;
        double shortenedLumpSum;
    };
    // The lump sum from contributions, from 2005: a share of the pension
    // contribution on the wage up to the ceiling, plus a health share of that wage
    // up to a cap per table share.
    struct ContributionLumpSum {
        double pensionWageCeiling;
        double pensionShare;  // the deductible share of the contribution
        double pensionRate;   // the contribution rate
        double healthShare;
        double healthCap;
    };
    // Tax classes V and VI: up to the lower limit and above the upper one the tax
    // follows the 1.25/0.75 rule with a minimum rate; beyond the limits the top
    // rate applies to the excess.
    struct ClassFiveSix {
        double upperLimit;
        double lowerLimit;
        double topRate;
        double minimumRate;
    };
    // Solidarity surcharge: a rate of the tax, nothing up to the exemption limit
    // (per table share), in the phase-in zone at most a share of the excess.
    struct Surcharge {
        double exemptionLimit;
        double rate;
        double phaseInShare;
    };

    PensionAllowance pensionAllowance;
    AgeRelief ageRelief;
    TableAllowances tableAllowances;
    StagedLumpSum stagedLumpSum;
    ContributionLumpSum contributionLumpSum;
    ProgressiveTariff tariff;  // from 2004; 2002 has its own stepped formula (UPTAB02)
    ClassFiveSix classFiveSix;
    Surcharge surcharge;
};

// The constants of a rule year: 2002, 2004, 2005 or 2006.
const YearConstants& YearConstantsOf(int ruleYear);
